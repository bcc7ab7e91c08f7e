// Every sound of the game's Data folder, synthesised: samples in -1..1 at kSampleRate.
#pragma once

#include <vector>

namespace assets {

std::vector<float> synthClick();      // a tile slides
std::vector<float> synthRefuse();     // a finished board refuses a press
std::vector<float> synthSeikai();     // a right board
std::vector<float> synthFuseikai();   // a wrong board
std::vector<float> synthGameClear();  // the tenth stage cleared

}  // namespace assets
