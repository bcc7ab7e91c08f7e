// Window creation, closing and destruction.
#include <QDir>

#include "app/data_folder.h"
#include "app/form1.h"
#include "app/texts.h"
#include "game/schedule.h"
#include "secondary/form2.h"

// Defaulted here because the header only forward-declares TForm2, and unique_ptr needs the
// complete type to delete form2_.
TForm1::~TForm1() = default;

// The order matters: CreateHintTexts copies PanelHintColor, CreateRowMarks measures a tile sized
// by CreatePanels, and Shutudai reads the Level and Title left by SetDefaults. If the pools fail
// to load, Timer1 stays off and Form2() stays null.
bool TForm1::FormCreate() {
  Folda = QDir(host_.programFolder()).absolutePath() + QLatin1Char('/');
  DataFolda = userDataFolder(host_);
  if (!QDir(DataFolda).exists()) QDir().mkpath(DataFolda);
  LoadNotebook();
  LayoutButtonBars();
  CreatePanels();
  PanelHintColor = {0xFFFFB6C1, 0xFF7FFF00, 0xFF87CEFA, 0xFFFFFACD};
  CreateHintTexts();
  CreateRowMarks();
  SetDefaults();
  if (!LoadPools()) return false;
  Shutudai();
  Timer1.enabled = true;
  form2_ = std::make_unique<TForm2>(host_, Folda, DataFolda);
  return true;
}

// LayoutButtonBars takes the first kUpperBarButtons entries as the upper bar, so a button's
// position here decides where it is laid.
std::array<TForm1::BarButton, 7> TForm1::ButtonBar() {
  return {{{&BtnHint, &TForm1::BtnHintClick},
           {&BtnRepeat, &TForm1::BtnRepeatClick},
           {&BtnKaito, &TForm1::BtnKaitoClick},
           {&BtnShutudai, &TForm1::BtnShutudaiClick},
           {&BtnSeiseki, &TForm1::BtnSeisekiClick},
           {&BtnTuikaMondai, &TForm1::BtnTuikaMondaiClick},
           {&BtnHelp, &TForm1::BtnHelpClick}}};
}

void TForm1::LayoutButtonBars() {
  const auto bar = ButtonBar();
  const double quarter = Rectangle3.width / kUpperBarButtons;
  for (int i = 0; i < kUpperBarButtons; ++i)
    bar[i].button->setBounds(quarter * i, 0, quarter, Rectangle3.height);
  const double third = Rectangle4.width / 3;
  BtnSeiseki.setBounds(0, 0, third, Rectangle4.height);
  BtnTuikaMondai.setBounds((Rectangle4.width - third) / 2, 0, third, Rectangle4.height);
  BtnHelp.setBounds(Rectangle4.width - third, 0, third, Rectangle4.height);
  for (const BarButton& b : bar) b.button->face.setBounds(0, 0, b.button->width, b.button->height);
}

// Tiles are a quarter of the board each way, 320 / 4 = 80, placed relative to Rectangle1: tile 6
// starts at (160, 80). Shutudai later computes the cells from these same widths and heights.
void TForm1::CreatePanels() {
  const double w = Rectangle1.width / 4;
  const double h = Rectangle1.height / 4;
  for (int t = 0; t < 16; ++t) {
    ui::Shape& p = PanelMoji[t];
    p.name = QStringLiteral("PanelMoji%1").arg(t);
    p.parent = &Rectangle1;
    p.setBounds(w * (t % 4), h * (t / 4), w, h);
    p.fill = 0x90000000;
    p.stroke = 0xFF4B0082;
    p.strokeThickness = 5;
    p.roundJoins = true;
    p.tag = t;
    p.zOrder = t;
    ui::Label& m = TextMoji[t];
    m.name = QStringLiteral("TextMoji%1").arg(t);
    m.parent = &p;
    m.setBounds(0.2 * w, 0.15 * h, 0.6 * w, 0.7 * h);
    m.font.size = 9;
    m.stretchText = true;
    m.align = ui::TextAlign::Center;
    m.hitTest = false;
    m.tag = t;
    m.fontColor = 0xFFFFF8DC;
  }
}

// Fills the space right of the board, between the mode box and the help line: x = 60 + 320 + 5 =
// 385, y0 = 72 + 65 + 5 = 142, each text (456 - 142) / 4 = 78.5 high.
void TForm1::CreateHintTexts() {
  const double x = Rectangle1.x + Rectangle1.width + 5;
  const double y0 = GroupBoxRenshu.y + GroupBoxRenshu.height + 5;
  const double width = Form.clientWidth - (Rectangle1.x + Rectangle1.width) - 10;
  const double height = (LblHelp.y - y0) / 4;
  for (int i = 0; i < 4; ++i) {
    ui::Label& h = PanelHint[i];
    h.name = QStringLiteral("PanelHint%1").arg(i);
    h.setBounds(x, y0 + i * height, width, height);
    h.fontColor = PanelHintColor[i];
    h.hintColorIndex = i;
    h.align = ui::TextAlign::Leading;
    h.verticalAlign = ui::TextAlign::Center;
    h.wordWrap = true;
    h.font.size = 14;
    h.hitTest = false;
    h.tag = i;
    h.visible = false;
    h.zOrder = ++topZ_;
  }
}

void TForm1::CreateRowMarks() {
  LblHantei[0] = &LblHantei1;
  const double tileHeight = PanelMoji[0].height;
  for (int i = 1; i < 4; ++i) {
    ui::Label& l = lblHanteiCopies_[i - 1];
    // The whole label is copied first, so the name, position and z-order set below must follow;
    // rows 2 to 4 land at y = 201, 281 and 361.
    l = LblHantei1;
    l.name = QStringLiteral("LblHantei%1").arg(i + 1);
    l.setPosition(LblHantei1.x, LblHantei1.y + i * tileHeight);
    l.align = ui::TextAlign::Center;
    l.zOrder = ++topZ_;
    LblHantei[i] = &l;
  }
  for (int i = 0; i < 4; ++i) {
    LblHantei[i]->visible = false;
    LblHantei[i]->tag = i;
    LblHantei[i]->hint = QStringLiteral("%1行目の判定").arg(i + 1);
  }
}

// Title = true makes the first Shutudai keep the title picture and leave the play buttons
// disabled.
void TForm1::SetDefaults() {
  Kyu = 1;
  Level = firstLevel(1);
  Stage = 1;
  for (int g = 1; g <= kGrades; ++g) HighScore[g] = kPresetHighScore[g];
  ShowHighScore();
  Title = true;
}

void TForm1::FormCloseQuery() {
  Timer1.enabled = false;
  // Stands before the early return so that practice and the title phase also wait for the
  // notebook.
  FinishNotebookWrites();
  // Before the title phase ends the saved files have not been read yet: saving now would
  // replace the saved game and the achievements with the start-up defaults.
  if (Renshu || Title) return;
  SetDataRec();
  SaveRecord();
}

void TForm1::FormDestroy() {
  JukugoSL.clear();
  ImiSL.clear();
  YomiSL.clear();
  TuikaJukugoSL.clear();
  TuikaImiSL.clear();
  TuikaYomiSL.clear();
  form2_.reset();
}
