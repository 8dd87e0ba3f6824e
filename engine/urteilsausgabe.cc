#include "engine/urteilsausgabe.h"

List* PartDeduktion = nullptr;

void PrintUrteil(const char*, const char*, int) {}

void UrteilsAusgabe(List*, Boolean, Boolean, long) {}
