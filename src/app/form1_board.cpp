// The board: moving tiles, drawing their characters and setting a question.
#include "app/form1.h"
#include "board/board.h"
#include "board/judge.h"

namespace {
constexpr ui::Argb kTileCharacterColor = 0xFFFFF8DC;
constexpr double kWaitingGap = 5;
}  // namespace

double TForm1::WaitingY() const {
  return -PanelMoji[ShownBoard().OutPanelNo].height - kWaitingGap;
}

void TForm1::LayTiles() {
  const Board& b = ShownBoard();
  for (const TMapRec& cell : b.Map)
    if (cell.No >= 0 && cell.No < kCells) PanelMoji[cell.No].setPosition(cell.X, cell.Y);
  if (b.OutPanelUp) PanelMoji[b.OutPanelNo].setPosition(0, WaitingY());
}

void TForm1::MovePanel(Direction d) {
  PanelMoving = true;
  if (Shutudaithu && PanelMoveCount < kMaxLevel)
    Ban = scrambleStep(Ban, d, PanelMoveCount);
  else
    Ban = slide(Ban, d);
  ++PanelMoveCount;
  if (Kaitothu) {
    tileSlid_ = true;
    ShowMoveCount();
    BtnRepeat.enabled = true;
    if (!Renshu) {
      ++TotalCount;
      ShowTotalCount();
    }
  }
  PanelMoving = false;
}

bool TForm1::BoardTakesMoves() const {
  // A judged board has no gap: it waits for the next question and takes no more moves.
  return !GiveUp && (Renshu || Stage != 0) && Ban.Map[Ban.SpaceNo].No == -1;
}

void TForm1::RefuseOnFinishedBoard() {
  ++finishedBoardRefusals_;
  PlayEffect(QStringLiteral("refuse.wav"));
}

void TForm1::PanelMojiClick(int tag) {
  if (PanelMoving || tag < 0 || tag >= kCells) return;
  if (!BoardTakesMoves()) {
    RefuseOnFinishedBoard();
    return;
  }
  PlayEffect(QStringLiteral("click.wav"));
  Kaitothu = true;
  if (tag == Ban.OutPanelNo) {
    ++PanelMoveCount;
    ShowMoveCount();
    ++TotalCount;
    ShowTotalCount();
    Hantei();
    return;
  }
  if (const std::optional<Direction> d = directionOf(Ban, tag)) {
    MovePanel(*d);
    LayTiles();
  }
}

void TForm1::ShowMoji(int k, bool byIdiom) {
  TextMoji[k].hintColorIndex = byIdiom ? k / 4 : -1;
  TextMoji[k].fontColor = byIdiom ? PanelHintColor[k / 4] : kTileCharacterColor;
  TextMoji[k].text = tileCharacter(k, Mondai);
}

void TForm1::Shutudai() {
  for (ui::Label& m : TextMoji) m.text.clear();
  IsShowHint = false;
  Shutudaithu = true;
  Kaitothu = false;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &BtnKaito, &BtnHint, &BtnRepeat, &GroupBoxRenshu, &ComboBoxKyu, &BtnSeiseki})
    c->enabled = false;
  HideRowMarks();
  for (ui::Label& h : PanelHint) h.visible = false;
  if (!Title) HideResultPicture();
  SelectMondai();
  if (!Renshu) {
    OldMondai.fill(QString());
    OldHintBun.fill(QString());
    OldYomigana.fill(QString());
  }
  for (int k = 0; k < kCells; ++k) {
    // Single precision, as the tiles' positions were kept when the cells were first laid out.
    Ban.Map[k].X = static_cast<float>(PanelMoji[k].width * (k % 4));
    Ban.Map[k].Y = static_cast<float>(PanelMoji[k].height * (k / 4));
  }
  LiftTile();
  Scramble();
  PanelMoveCount = 0;
  tileSlid_ = false;
  ShowMoveCount();
  Shutudaithu = false;
  Kaitothu = true;
  GiveUp = false;
  if (!Title) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&BtnKaito, &BtnHint, &GroupBoxRenshu, &BtnSeiseki})
      c->enabled = true;
    if (!Renshu) {
      ComboBoxKyu.enabled = true;
      LblStage.visible = true;
    }
  }
  // The replayed board of the last question gives way to the new one.
  SeikaiBan.reset();
  LayTiles();
  // The starting arrangement is the board as the question goes live, before the pump: a give-up,
  // a switch to practice or a judgement that the pump delivers saves it, and the replay and the
  // restart start from it. Recorded after the pump it would take in a slide made there (so the
  // replay no longer leads home) or a drop (a board without a gap, which no start trusts).
  for (int k = 0; k < kCells; ++k) Ban.ShutudaiPanelNo[k] = Ban.Map[k].No;
  host_.processEvents();
  // In the plain colour, unless a hint taken in the pump, or a game restored there, coloured the
  // tiles by idiom.
  for (int k = 0; k < kCells; ++k) ShowMoji(k, IsShowHint);
}

void TForm1::LiftTile() {
  Ban = lift(Ban, host_.random(kCells));
  PanelMoveCount = 0;
}

void TForm1::Scramble() {
  const int moves = std::clamp(Level, 0, kMaxLevel);
  for (int k = 0; k < moves; ++k) {
    Ban.MovePanelNo[k] = 0;
    Ban.OldSpaceNo[k] = 0;
  }
  while (PanelMoveCount < moves) MovePanel(ChooseScrambleDirection());
}

Direction TForm1::ChooseScrambleDirection() {
  if (const std::optional<Direction> corner = cornerDirection(Ban.SpaceNo, Ban.OldHoko))
    return *corner;
  const Direction reverse = reverseDirection(Ban.OldHoko);
  Direction d{};
  do {
    d = kDirections[host_.random(4)];
  } while (!isLegalDirection(d, Ban.SpaceNo) || d == reverse);
  return d;
}
