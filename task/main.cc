#include "task/start.h"

int main(int argc, char** argv) {
  return Orbel_Main(argc, argv);
}
