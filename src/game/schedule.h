#pragma once
// Grades, stages and how many scramble moves each stage gets.

#include <QString>
#include <array>

inline constexpr int kGrades = 4;
inline constexpr int kStages = 10;
inline constexpr int kMaxLevel = 101;          // size of the scramble history
inline constexpr int kMaxPracticeMoves = 100;  // practice counts 1..100
inline constexpr int kHintCost = 10;

// Preset records of grades 1..4 (index 0 unused).
inline constexpr std::array<int, kGrades + 1> kPresetHighScore{0, 200, 350, 550, 800};

// Grade names, grade 1 first.
const std::array<QString, kGrades>& gradeNames();

// Scramble moves of the first stage of a game at grade `kyu`.
int firstLevel(int kyu);

// Scramble moves after stage `clearedStage` was cleared at `level`: grade 1 adds one move
// every stage, the other grades after every even stage; never more than kMaxLevel.
int nextLevel(int kyu, int clearedStage, int level);
