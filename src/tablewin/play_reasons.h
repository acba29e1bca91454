// The texts of the reasons window about the play: the lead situation (suits
// led and discarded, who has shown out and, for the declaring side, the plan
// of each suit and the lead chosen), the declarer's plan, and BuildWhatAll,
// which composes them after each turn of the declarer engine.
#pragma once

#include <string>

struct TableGame;

std::string DefenseReasons(const TableGame& g);
std::string DeclarerPlanReasons(const TableGame& g);
