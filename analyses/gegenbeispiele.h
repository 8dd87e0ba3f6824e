// Gegenbeispiele: warum eine Konklusion nicht folgt.
//
// Fuer jede Konklusion, die der Konklusionentest nicht folgen laesst, eine Welt, in der alle
// Praemissen gelten und die Konklusion nicht. In der Begriffslogik ist eine Welt eine Liste von
// Dingen, jedes in einer Region des Diagramms: eine allgemeine Praemisse gilt, wenn kein Ding
// in einer Region liegt, die sie leer erklaert; eine partikulaere, wenn ein Ding in ihrer
// Regionenmenge liegt; eine individuelle "X ist ein Individualbegriff", wenn genau ein Ding in
// X liegt. Eine allgemeine Konklusion scheitert, wenn ein Ding in ihrer Menge liegt, eine
// partikulaere, wenn keines darin liegt, eine individuelle, wenn X nicht genau ein Ding haelt.
// In der Aussagenlogik ist die Welt eine Belegung (eine Region).
//
// Gesucht wird auf den unverstrichenen Regionen; Regionen, die in denselben Mengen aller
// Bedingungen liegen, sind dabei gleichwertig (eine Klasse). Ohne individuelle Praemissen
// fuehrt der erste Weg der Suche zum Ziel (ein Zeuge je partikulaerer Praemisse und einer fuer
// die Konklusion); mit ihnen sucht sie mit Ruecksetzen, hoechstens Suchschritte Schritte.
// Baut auf: liste, katalog, bericht, zustand, regionen, diagramm, konklusionentest,
// urteilsausgabe.

#ifndef ORBEL_ANALYSES_GEGENBEISPIELE_H_
#define ORBEL_ANALYSES_GEGENBEISPIELE_H_

#include <cstdint>

struct Analysekontext;

// Hoechstzahl der Knoten einer Suche mit Ruecksetzen (je Konklusion und Fall; eine
// individuelle Konklusion hat zwei Faelle). Eine Suche, die sie erreicht, dauert etwa eine
// halbe Sekunde (Benchmark Gegenbeispiele_Schranke) und ergibt "Kein Gegenbeispiel
// gefunden.".
constexpr uint64_t Suchschritte = 1000000;

// "Gegenbeispiele:": nach dem Vorspiel mit Konklusionen je nicht folgender Konklusion ihre
// Nummer, ". Konklusion: ", das Urteil, dann je Ding eine Zeile " -  " mit der Belegung seiner
// Region (die leere Welt: Leere_Welt) oder eine der beiden Meldungen, dann eine Leerzeile.
// Folgt jede Konklusion, steht dort nur Alle_folgen, ohne Konklusion Ohne_Konklusion.
void Gegenbeispiele(const Analysekontext& K);

#endif  // ORBEL_ANALYSES_GEGENBEISPIELE_H_
