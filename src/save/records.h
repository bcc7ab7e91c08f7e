#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <array>

// The saved records, with the game's own field names. Integers are signed 32-bit little-endian,
// Booleans one byte (0 or 1), date-times doubles (see date_time.h).

// "record1.dat": the game record, exactly kDataRec1Size bytes.
struct TDataRec1 {
  qint32 Stage = 0;                   // @0
  qint32 Level = 0;                   // @4
  bool StageClear = false;            // @8
  bool GiveUp = false;                // @9
  bool GameClear = false;             // @10
  bool Kaitothu = false;              // @11
  qint32 Kyu = 0;                     // @12
  std::array<qint32, 16> PanelNo{};   // @16  the tile on each cell, -1 for the gap
  qint32 OutPanelNo = 0;              // @80
  qint32 SpaceNo = 0;                 // @84
  qint32 PanelMoveCount = 0;          // @88
  qint32 TotalCount = 0;              // @92
  std::array<qint32, 4> HighScore{};  // @96  index 0 = grade 1
  bool HintHyoji = false;  // @112, then 3 padding bytes written as 0 and ignored when read
  std::array<qint32, 16> ShutudaiPanelNo{};  // @116
  std::array<qint32, 4> ShutudaiNo{};        // @180

  friend bool operator==(const TDataRec1&, const TDataRec1&) = default;
};

// The scramble history; saved in the key file, never as raw bytes.
struct TDataRec3 {
  std::array<qint32, 101> MovePanelNo{};
  std::array<qint32, 101> OldSpaceNo{};

  friend bool operator==(const TDataRec3&, const TDataRec3&) = default;
};

// "seiseki.dat": the achievements per grade, exactly kSeisekiSize bytes; index 0 = grade 1.
struct TSeiseki {
  std::array<double, 4> Kaiden{};     // @0   date-times
  std::array<qint32, 4> Tesu{};       // @32
  std::array<qint32, 4> HighScore{};  // @48

  friend bool operator==(const TSeiseki&, const TSeiseki&) = default;
};

inline constexpr int kDataRec1Size = 196;
inline constexpr int kDataRec1HighScoreOffset = 96;
inline constexpr int kSeisekiSize = 64;

QByteArray toBytes(const TDataRec1& rec);
QByteArray toBytes(const TSeiseki& rec);

// Reading fills only the leading part that the bytes cover, byte by byte; the rest keeps what
// `into` held (a short file fills only its leading fields). Returns the number of bytes used.
int readInto(QByteArrayView bytes, TDataRec1& into);
int readInto(QByteArrayView bytes, TSeiseki& into);
