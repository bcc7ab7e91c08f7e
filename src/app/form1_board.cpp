// The board: moving tiles, drawing their characters and setting a question.
#include "app/form1.h"
#include "board/directions.h"
#include "board/judge.h"
#include "game/schedule.h"

namespace {
constexpr ui::Argb kTileCharacterColor = 0xFFFFF8DC;
constexpr double kWaitingGap = 5;
}  // namespace

double TForm1::WaitingY() const {
  return -PanelMoji[OutPanelNo].height - kWaitingGap;
}

void TForm1::PlaceTileControl(int tile, double x, double y) {
  PanelMoji[tile].setPosition(x, y);
}

void TForm1::MovePanel(int d) {
  PanelMoving = true;
  const int s = SpaceNo;
  const int cell = slidingCell(d, s);
  const int b = Map[cell].No;
  PanelPosition[b] = PanelPoint{static_cast<float>(Map[s].X), static_cast<float>(Map[s].Y)};
  Map[s].No = b;
  SpaceNo = cell;
  Map[SpaceNo].No = -1;
  if (Shutudaithu && PanelMoveCount < kMaxLevel) {
    OldHoko = d;
    MovePanelNo[PanelMoveCount] = b;
    OldSpaceNo[PanelMoveCount] = SpaceNo;
  }
  ++PanelMoveCount;
  if (Kaitothu) {
    ShowMoveCount();
    BtnRepeat.enabled = true;
    if (!Renshu) {
      ++TotalCount;
      ShowTotalCount();
    }
  }
  PanelMoving = false;
}

void TForm1::PanelMojiClick(int tag) {
  if (GiveUp || PanelMoving || (!Renshu && Stage == 0)) return;
  // A judged board has no gap: it waits for the next question and takes no more moves.
  if (tag < 0 || tag >= kCells || Map[SpaceNo].No != -1) return;
  PlayEffect(QStringLiteral("click.wav"));
  Kaitothu = true;
  if (tag == OutPanelNo) {
    ++PanelMoveCount;
    ShowMoveCount();
    ++TotalCount;
    ShowTotalCount();
    Hantei();
    return;
  }
  for (int i = 0; i < kCells; ++i) {
    if (Map[i].No != tag) continue;
    const std::optional<int> d = clickRelation(i, SpaceNo);
    if (d && isLegalDirection(*d, SpaceNo)) {
      MovePanel(*d);
      PlaceTileControl(tag, PanelPosition[tag].X, PanelPosition[tag].Y);
    }
    return;
  }
}

void TForm1::ShowMoji(int k, bool byIdiom) {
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
  for (int k = 0; k < kCells; ++k)
    PanelPosition[k] = PanelPoint{static_cast<float>(PanelMoji[k].width * (k % 4)),
                                  static_cast<float>(PanelMoji[k].height * (k / 4))};
  SelectMondai();
  if (!Renshu) {
    OldMondai.fill(QString());
    OldHintBun.fill(QString());
    OldYomigana.fill(QString());
  }
  for (int k = 0; k < kCells; ++k) Map[k] = TMapRec{PanelPosition[k].X, PanelPosition[k].Y, k};
  LiftTile();
  Scramble();
  PanelMoveCount = 0;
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
  for (int k = 0; k < kCells; ++k) PlaceTileControl(k, PanelPosition[k].X, PanelPosition[k].Y);
  // The starting arrangement is the board as the question goes live, before the pump: a give-up,
  // a switch to practice or a judgement that the pump delivers saves it, and the replay and the
  // restart start from it. Recorded after the pump it would take in a slide made there (so the
  // replay no longer leads home) or a drop (a board without a gap, which no start trusts).
  for (int k = 0; k < kCells; ++k) ShutudaiPanelNo[k] = Map[k].No;
  host_.processEvents();
  // In the plain colour, unless a hint taken in the pump, or a game restored there, coloured the
  // tiles by idiom.
  for (int k = 0; k < kCells; ++k) ShowMoji(k, IsShowHint);
}

void TForm1::LiftTile() {
  const int b = host_.random(kCells);
  PanelPosition[b] = PanelPoint{0, static_cast<float>(-PanelMoji[b].height - kWaitingGap)};
  OutPanelNo = b;
  Map[b].No = -1;
  SpaceNo = b;
  PanelMoveCount = 0;
}

void TForm1::Scramble() {
  const int moves = std::clamp(Level, 0, kMaxLevel);
  for (int k = 0; k < moves; ++k) {
    MovePanelNo[k] = 0;
    OldSpaceNo[k] = 0;
  }
  while (PanelMoveCount < moves) MovePanel(ChooseScrambleDirection());
}

int TForm1::ChooseScrambleDirection() {
  const int corner = cornerDirection(SpaceNo, OldHoko);
  if (corner >= 0) return corner;
  const int reverse = reverseDirection(OldHoko);
  int d = 0;
  do {
    d = host_.random(4);
  } while (!isLegalDirection(d, SpaceNo) || d == reverse);
  return d;
}
