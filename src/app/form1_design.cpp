// The designed main window: places, sizes, texts and colours of every control.
#include "app/form1.h"
#include "app/texts.h"
#include "game/schedule.h"
#include "secondary/form2.h"

namespace {

constexpr ui::Argb kGold = 0xFFFFD700;
const QString kMeiryo = QStringLiteral("メイリオ");

// Returns a fresh label, and assigning it replaces the whole control. Name, parent, bounds and
// hint must therefore be set after the call, or they are lost.
ui::Label makeLabel(const QString& text, double size, bool bold, ui::Argb color,
                    ui::TextAlign align) {
  ui::Label l;
  l.text = text;
  l.font.size = size;
  l.font.bold = bold;
  l.fontColor = color;
  l.align = align;
  return l;
}

// The picture is a child of the button with hit testing off, so that it does not take the press
// itself; its name is derived, as in ImgBtnHint. Bounds are left to the caller, and the face gets
// its size in LayoutButtonBars. Buttons start disabled: Shutudai enables some of them once the
// title is over, and MovePanel enables BtnRepeat at the first slide.
void setupButton(ui::Button& b, ui::Control* bar, const QString& name, const QString& image,
                 const QString& caption, const QString& shortcut) {
  b.name = name;
  b.parent = bar;
  b.enabled = false;
  b.face.name = QStringLiteral("Img") + name;
  b.face.parent = &b;
  b.face.hitTest = false;
  b.face.image = image;
  b.caption = caption;
  b.shortcut = shortcut;
  b.hint = caption;
}

}  // namespace

// Only the designed controls are set up here; tiles, hint texts, row marks, pools and the first
// question wait for FormCreate. CreateHintTexts derives its column width from clientWidth: 605 -
// 380 - 10 = 215.
TForm1::TForm1(ui::Host& host) : host_(host) {
  Form.caption = texts::kCaption;
  Form.clientWidth = 605;
  Form.clientHeight = 600;
  DesignControls();
}

// Z-orders follow the AllControls order, starting at 1, so the list must be complete in its
// designed part before numbering. The row-mark copies do not exist yet and get theirs in
// CreateRowMarks.
void TForm1::DesignControls() {
  DesignBoardAndBars();
  DesignLabels();
  DesignModeControls();
  int z = 0;
  for (ui::Control* c : AllControls()) c->zOrder = ++z;
  // The highest number handed out so far, 31 designed controls + 16 tiles + 16 characters + 4
  // hints = 67. Controls built later continue with ++topZ_, so the first hint text gets 68.
  topZ_ = z;
}

void TForm1::DesignBoardAndBars() {
  EditRenshuLevel.name = QStringLiteral("EditRenshuLevel");
  EditRenshuLevel.setBounds(416, 14, 58, 32);
  EditRenshuLevel.anchorRight = true;
  EditRenshuLevel.font.size = 20;
  EditRenshuLevel.text = QStringLiteral("0");
  EditRenshuLevel.align = ui::TextAlign::Trailing;
  EditRenshuLevel.visible = false;
  EditRenshuLevel.hint = QStringLiteral("練習の手数");
  Label1 = makeLabel(kMovesWord, 18, false, 0xFFFFFFFF, ui::TextAlign::Leading);
  Label1.name = QStringLiteral("Label1");
  // Child bounds count from the parent's corner. At 65 in a field 58 wide, this label stands just
  // right of the field, at 416 + 65 = 481 in the window, and moving the field moves both labels.
  Label1.parent = &EditRenshuLevel;
  Label1.setBounds(65, 5, 25, 23);
  Label4 = makeLabel(QStringLiteral("(100手以下)"), 18, false, 0xFFFAEBD7, ui::TextAlign::Trailing);
  Label4.name = QStringLiteral("Label4");
  Label4.parent = &EditRenshuLevel;
  Label4.setBounds(80, 5, 98, 28);

  Rectangle1.name = QStringLiteral("Rectangle1");
  // The board's size sets the tile size, and its right edge sets where the hint texts begin. The
  // row marks do not follow it: LblHantei1 has its own fixed place and must be moved along with
  // the board.
  Rectangle1.setBounds(60, 120, 320, 320);
  Rectangle1.hitTest = false;
  Rectangle3.name = QStringLiteral("Rectangle3");
  Rectangle3.setBounds(0, 500, 601, 48);
  Rectangle3.fill = kGold;
  Rectangle3.hitTest = false;
  Rectangle4.name = QStringLiteral("Rectangle4");
  Rectangle4.setBounds(0, 550, 601, 48);
  Rectangle4.fill = kGold;
  Rectangle4.hitTest = false;

  setupButton(BtnHint, &Rectangle3, QStringLiteral("BtnHint"), QStringLiteral("btn_hint.png"),
              QStringLiteral("ヒント"), QStringLiteral("H"));
  // The button bounds here are starting values that LayoutButtonBars overwrites in FormCreate. To
  // change the final layout, change the bars or that method.
  BtnHint.setBounds(0, 0, 161, 48);
  setupButton(BtnRepeat, &Rectangle3, QStringLiteral("BtnRepeat"), QStringLiteral("btn_repeat.png"),
              QStringLiteral("やり直し"), QStringLiteral("R"));
  BtnRepeat.setBounds(161, 0, 152, 48);
  setupButton(BtnKaito, &Rectangle3, QStringLiteral("BtnKaito"), QStringLiteral("btn_kaito.png"),
              QStringLiteral("正解例"), QStringLiteral("A"));
  BtnKaito.setBounds(313, 0, 144, 48);
  setupButton(BtnShutudai, &Rectangle3, QStringLiteral("BtnShutudai"),
              QStringLiteral("btn_shutudai.png"), QStringLiteral("出題"), QStringLiteral("N"));
  BtnShutudai.setBounds(457, 0, 144, 48);
  setupButton(BtnSeiseki, &Rectangle4, QStringLiteral("BtnSeiseki"),
              QStringLiteral("btn_seiseki.png"), QStringLiteral("成績を見る"), QStringLiteral("S"));
  BtnSeiseki.setBounds(0, 0, 201, 48);
  setupButton(BtnTuikaMondai, &Rectangle4, QStringLiteral("BtnTuikaMondai"),
              QStringLiteral("btn_tuikamondai.png"), QStringLiteral("問題の追加"),
              QStringLiteral("E"));
  // Centred by its own width, (601 - 208) / 2 = 196.5, which overlaps each neighbour by 4.5 until
  // LayoutButtonBars gives all three the same width.
  BtnTuikaMondai.setBounds(196.5, 0, 208, 48);
  setupButton(BtnHelp, &Rectangle4, QStringLiteral("BtnHelp"), QStringLiteral("btn_help.png"),
              QStringLiteral("操作方法"), QStringLiteral("F1"));
  BtnHelp.setBounds(400, 0, 201, 48);
}

void TForm1::DesignLabels() {
  LblHelp = makeLabel(texts::kHelpArrange, 18, false, 0xFFFFFAF0, ui::TextAlign::Center);
  LblHelp.name = QStringLiteral("LblHelp");
  // The y here is also the lower limit of the hint texts: CreateHintTexts divides the height above
  // it by four, so moving this line resizes them.
  LblHelp.setBounds(0, 456, 601, 33);

  ImgTitle.name = QStringLiteral("ImgTitle");
  ImgTitle.setBounds(80, 184, 450, 120);
  ImgTitle.image = QStringLiteral("title.png");
  ImgLogo.name = QStringLiteral("ImgLogo");
  ImgLogo.setBounds(200, 400, 401, 48);
  ImgLogo.anchorRight = true;
  ImgLogo.image = QStringLiteral("logo.png");
  ImgLogo.hitTest = false;

  RectNewRecord.name = QStringLiteral("RectNewRecord");
  RectNewRecord.setBounds(60, 100, 165, 50);
  // 330 is 30 degrees short of a full turn. The picture is a child that fills the rectangle, so
  // the tilt is set once, on the parent.
  RectNewRecord.rotation = 330;
  RectNewRecord.fill = 0xFFF0FFFF;
  RectNewRecord.visible = false;
  RectNewRecord.hitTest = false;
  ImgNewRecord.name = QStringLiteral("ImgNewRecord");
  ImgNewRecord.parent = &RectNewRecord;
  ImgNewRecord.setBounds(0, 0, 165, 50);
  ImgNewRecord.image = QStringLiteral("newrecord.png");
  ImgNewRecord.hitTest = false;
  RectNewRecord.hint = QStringLiteral("記録更新!!");

  // This is row 1's mark and the pattern for the other three: CreateRowMarks copies its text,
  // font, colour and size. Its height of 80 matches one tile row, and its right edge at 57 stays
  // clear of the board at 60.
  LblHantei1 = makeLabel(texts::kMarkRight, 36, true, 0xFFFF0000, ui::TextAlign::Center);
  LblHantei1.name = QStringLiteral("LblHantei1");
  LblHantei1.setBounds(0, 121, 57, 80);
  LblStage = makeLabel(texts::stageCaption(1), 26, false, 0xFFFFB6C1, ui::TextAlign::Trailing);
  LblStage.name = QStringLiteral("LblStage");
  LblStage.font.family = kMeiryo;
  LblStage.setBounds(312, 0, 100, 41);
  LblStage.anchorRight = true;
  LblMoveCount = makeLabel(QStringLiteral("0"), 36, true, 0xFFFF1493, ui::TextAlign::Trailing);
  LblMoveCount.name = QStringLiteral("LblMoveCount");
  LblMoveCount.setBounds(315, 35, 97, 49);
  LblMoveCount.anchorRight = true;
  LblMoveCount.hint = QStringLiteral("この問題の手数");
  LblTotalCount = makeLabel(movesText(0), 22, true, 0xFF8FBC8F, ui::TextAlign::Trailing);
  LblTotalCount.name = QStringLiteral("LblTotalCount");
  LblTotalCount.setBounds(416, 8, 95, 33);
  LblTotalCount.anchorRight = true;
  LblTotalCount.hint = QStringLiteral("総手数");
  Image1.name = QStringLiteral("Image1");
  Image1.setBounds(440, 35, 81, 33);
  Image1.anchorRight = true;
  Image1.image = QStringLiteral("caption_total.png");
  // A placeholder text; SetDefaults calls ShowHighScore once the preset records are in.
  LblHighScore = makeLabel(QStringLiteral("100手"), 22, true, 0xFFB8860B, ui::TextAlign::Trailing);
  LblHighScore.name = QStringLiteral("LblHighScore");
  LblHighScore.setBounds(512, 8, 81, 33);
  LblHighScore.anchorRight = true;
  LblHighScore.hint = QStringLiteral("最短記録");
  Image2.name = QStringLiteral("Image2");
  Image2.setBounds(520, 35, 81, 33);
  Image2.anchorRight = true;
  Image2.image = QStringLiteral("caption_record.png");
}

void TForm1::DesignModeControls() {
  GroupBoxRenshu.name = QStringLiteral("GroupBoxRenshu");
  // The bottom edge, 72 + 65 = 137, fixes the top of the hint texts, which start 5 below it.
  GroupBoxRenshu.setBounds(450, 72, 70, 65);
  GroupBoxRenshu.anchorRight = true;
  RadioButtonHonban.name = QStringLiteral("RadioButtonHonban");
  RadioButtonHonban.parent = &GroupBoxRenshu;
  RadioButtonHonban.setBounds(0, 0, 60, 33);
  RadioButtonHonban.text = QStringLiteral("本番");
  RadioButtonHonban.font = ui::Font{kMeiryo, 18, false};
  // Matches Renshu, which starts false: the window opens in real play, with the practice field
  // hidden.
  RadioButtonHonban.checked = true;
  RadioButtonRenshu.name = QStringLiteral("RadioButtonRenshu");
  RadioButtonRenshu.parent = &GroupBoxRenshu;
  RadioButtonRenshu.setBounds(0, 32, 60, 33);
  RadioButtonRenshu.text = QStringLiteral("練習");
  RadioButtonRenshu.font = ui::Font{kMeiryo, 18, false};

  ComboBoxKyu.name = QStringLiteral("ComboBoxKyu");
  ComboBoxKyu.setBounds(520, 80, 81, 57);
  // The list must run from grade 1 upwards, because ComboBoxKyuClosePopup reads item i as grade i
  // + 1; item 0 below thus agrees with the starting Kyu of 1.
  for (const QString& g : gradeNames()) ComboBoxKyu.items.append(g);
  ComboBoxKyu.font.size = 16;
  ComboBoxKyu.itemIndex = 0;
  ComboBoxKyu.hint = QStringLiteral("級");

  // Stays off until FormCreate has set the first question, so no tick finds a half-built window.
  Timer1.enabled = false;
  Timer1.interval = 1000;

  MenuBar1.name = QStringLiteral("MenuBar1");
  MenuBar1.setBounds(0, 0, 73, 24);
  CheckBoxSound.name = QStringLiteral("CheckBoxSound");
  CheckBoxSound.parent = &MenuBar1;
  CheckBoxSound.setBounds(0, 0, 73, 24);
  CheckBoxSound.text = QStringLiteral("効果音");
  CheckBoxSound.checked = true;
}

// Returns pointers into this object, valid as long as it lives. The order doubles as the z-order
// in DesignControls, so parents stand before their children. Form, Timer1 and the button faces are
// not in the list.
std::vector<ui::Control*> TForm1::AllControls() {
  std::vector<ui::Control*> all{&EditRenshuLevel,
                                &Label1,
                                &Label4,
                                &Rectangle1,
                                &Rectangle3,
                                &BtnHint,
                                &BtnRepeat,
                                &BtnKaito,
                                &BtnShutudai,
                                &Rectangle4,
                                &BtnSeiseki,
                                &BtnTuikaMondai,
                                &BtnHelp,
                                &LblHelp,
                                &ImgTitle,
                                &ImgLogo,
                                &RectNewRecord,
                                &ImgNewRecord,
                                &LblHantei1,
                                &LblStage,
                                &LblMoveCount,
                                &LblTotalCount,
                                &Image1,
                                &LblHighScore,
                                &Image2,
                                &GroupBoxRenshu,
                                &RadioButtonHonban,
                                &RadioButtonRenshu,
                                &ComboBoxKyu,
                                &MenuBar1,
                                &CheckBoxSound};
  for (auto& p : PanelMoji) all.push_back(&p);
  for (auto& t : TextMoji) all.push_back(&t);
  for (auto& h : PanelHint) all.push_back(&h);
  // The entries are null until CreateRowMarks has run, and entry 0 then points to LblHantei1,
  // which is already listed above. The list thus grows from 67 controls to 70.
  for (ui::Label* l : LblHantei)
    if (l && l != &LblHantei1) all.push_back(l);
  return all;
}
