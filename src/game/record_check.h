#pragma once

#include <array>
#include <optional>

#include "save/records.h"

// Saved files are checked before they are trusted.

// A game record may be offered for resumption only when the file held all its bytes
// (`bytesRead`), Kyu is 1..4, Stage 0..10, Level 0..101, OutPanelNo and SpaceNo 0..15, the move
// counts are not negative, ShutudaiNo entries are not negative, HighScore entries are positive,
// and both boards are whole: ShutudaiPanelNo holds the 15 tiles other than OutPanelNo once each
// and -1 once; PanelNo holds the same with its -1 at SpaceNo, or (a judged board) all 16 tiles
// once each with OutPanelNo at SpaceNo.
bool isTrustworthy(const TDataRec1& rec, int bytesRead = kDataRec1Size);

// The best total of each grade that a game record holds whole (within `bytesRead`) and positive;
// nullopt for the others. They are taken even from a record that is not trusted otherwise, so a
// damaged save never costs the player a record.
std::array<std::optional<qint32>, 4> readableBestTotals(const TDataRec1& rec, int bytesRead);

// The history entries k < level (level taken as 0..101): MovePanelNo and OldSpaceNo 0..15.
bool isTrustworthy(const TDataRec3& rec, int level);

// Each grade whose Tesu is negative, whose HighScore is not positive or whose Kaiden is not a
// date-time from 1899-12-30 to the year 9999 is replaced by a fresh entry: Kaiden 0, Tesu 0,
// HighScore = fallbackHighScore of that grade.
TSeiseki sanitized(const TSeiseki& rec, const std::array<qint32, 4>& fallbackHighScore);
