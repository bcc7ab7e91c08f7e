#pragma once
// Grades, stages and how many scramble moves each stage gets.

#include <QString>
#include <array>

#include "board/board.h"

inline constexpr int kGrades = 4;
inline constexpr int kStages = 10;
inline constexpr int kMaxPracticeMoves = 100;  // practice counts 1..100
inline constexpr int kHintCost = 10;

// Preset records of grades 1..4 (index 0 unused).
inline constexpr std::array<int, kGrades + 1> kPresetHighScore{0, 200, 350, 550, 800};

// Grade names, grade 1 first.
const std::array<QString, kGrades>& gradeNames();

// A move count as the game writes it beside the board and in the results: the number and the
// word for moves ("35手").
inline const QString kMovesWord = QStringLiteral("手");
QString movesText(int count);

// Scramble moves of the first stage of a game at grade `kyu`.
int firstLevel(int kyu);

// Scramble moves after stage `clearedStage` was cleared at `level`: grade 1 adds one move
// every stage, the other grades after every even stage; never more than kMaxLevel.
int nextLevel(int kyu, int clearedStage, int level);
