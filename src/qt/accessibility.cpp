/*
 * Turns the form's present state into the Japanese phrases a screen reader speaks, and tells Qt
 * which accessible object to make for a widget. The phrase functions change nothing in the form:
 * they read its board, labels and flags, so each has to be called after the change it reports.
 * Longer announcements are lists of parts that sentence() joins, and an empty part drops out. For
 * a refused key an empty result means there is nothing to say.
 */
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

#include "app/form1.h"
#include "app/texts.h"
#include "game/schedule.h"
#include "qt/accessible_board.h"
#include "qt/accessible_window.h"
#include "qt/announcer.h"
#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/main_view.h"
#include "qt/style.h"

namespace view {

namespace {

// Cells run row by row from 0: cell 6 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3, so 2行3列.
QString place(int cell) {
  return QStringLiteral("%1行%2列").arg(cell / 4 + 1).arg(cell % 4 + 1);
}

QStringList rowTiles(const TForm1& form, int row) {
  const Board& board = form.ShownBoard();
  QStringList tiles;
  // A cell without a tile adds an empty string, so the list has four entries whatever the row
  // holds.
  for (int cell = row * 4; cell < row * 4 + 4; ++cell)
    tiles << (board.Map[cell].No >= 0 ? form.TextMoji[board.Map[cell].No].text : QString());
  return tiles;
}

// The idioms' meanings and the tiles' colours are numbered alike: 意味1 is the first meaning.
QString meaningNumber(int idiom) {
  return QStringLiteral("意味%1").arg(idiom + 1);
}

QString sentence(const QStringList& parts) {
  QStringList kept = parts;
  // Without this an empty label or note would leave two 。 in a row.
  kept.removeAll(QString());
  return kept.join(QStringLiteral("。"));
}

// Reads SpaceNo without looking at the cell, so a caller that may meet a judged board has to check
// for the gap first.
QString gapPlace(const TForm1& form) {
  return QStringLiteral("すき間は") + place(form.ShownBoard().SpaceNo);
}

// What stands for the stage in an announcement: 第n問 in real play, 練習 in practice.
QString stageWords(const TForm1& form) {
  return form.Renshu ? QStringLiteral("練習") : form.LblStage.text;
}

// The class name is ignored and the object's real type decides, so a subclass of a listed widget
// is served too. Null leaves the object to Qt's other factories.
QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* board = dynamic_cast<BoardWidget*>(object)) return new BoardAccessible(board);
  if (auto* window = dynamic_cast<MainView*>(object)) return new MainWindowAccessible(window);
  if (auto* label = dynamic_cast<LabelWidget*>(object))
    return new QAccessibleWidget(label, QAccessible::StaticText);
  if (auto* picture = dynamic_cast<PictureWidget*>(object))
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  if (auto* announcer = dynamic_cast<Announcer*>(object))
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  return nullptr;
}

}  // namespace

QString cellAccessibleName(const TForm1& form, int cell) {
  const int tile = form.ShownBoard().Map[cell].No;
  return tile >= 0 ? form.TextMoji[tile].text : QStringLiteral("すき間");
}

QString cellAccessibleDescription(const TForm1& form, int cell, bool withGap) {
  QStringList parts{place(cell)};
  // The colours of the hint are seen only: the tile tells whose meaning it goes with.
  const int tile = form.ShownBoard().Map[cell].No;
  // Tiles are numbered four to an idiom: tile 6 gives 6 / 4 = 1, which is spoken as 意味2.
  if (form.IsShowHint && form.WaitingTileUp() && tile >= 0)
    parts << meaningNumber(tile / 4) + QStringLiteral("の色");
  // A judged board has no gap left.
  const Board& board = form.ShownBoard();
  const int gap = board.SpaceNo;
  // The gap's own description already starts with its place, so it is not told a second time.
  if (withGap && board.Map[gap].No == -1 && gap != cell) parts << gapPlace(form);
  return sentence(parts);
}

QString waitingTileAccessibleName(const TForm1& form) {
  return QStringLiteral("待っている駒「%1」").arg(form.TextMoji[form.ShownBoard().OutPanelNo].text);
}

QString labelAccessibleName(const ui::Label& label) {
  const QString shown = spokenText(displayText(label.text));
  // Only the counts have a caption; the move count shows a bare number.
  if (label.hint.isEmpty() || shown.isEmpty() || !shown.front().isDigit()) return shown;
  // A bare 20 becomes 20手, while a text that already ends in a unit stays as it is. A text that
  // does not start with a digit has returned above without a caption.
  const QString count = shown.back().isDigit() ? shown + QStringLiteral("手") : shown;
  return label.hint + QLatin1Char(' ') + count;
}

QString judgementAnnouncement(const TForm1& form) {
  QStringList wrong, rows;
  for (int row = 0; row < 4; ++row) {
    const QStringList tiles = rowTiles(form, row);
    const QString spelled = tiles.join(QString());
    // The verdict comes from the mark label, not from comparing idioms here, so the marks must be
    // set before this is called; a row with no mark yet would be read as wrong.
    const bool right = form.LblHantei[row]->text == texts::kMarkRight;
    QString line = QStringLiteral("%1行目 %2 ").arg(row + 1).arg(form.LblHantei[row]->text);
    if (!right) {
      wrong << QStringLiteral("%1行目").arg(row + 1);
      // Read as one word, a wrong row would be a guess for the synthesizer.
      line += tiles.join(QStringLiteral("、"));
    } else {
      line += spelled;
      // The player may build the idioms in another order than the question lists them, so the
      // reading is looked up by spelling, not by row number.
      for (int i = 0; i < 4; ++i)
        if (form.Mondai[i] == spelled) line += QLatin1Char(' ') + form.Yomigana[i];
    }
    rows << line;
  }
  QStringList parts;
  if (wrong.isEmpty()) {
    parts << QStringLiteral("4行とも正解");
    if (!form.Renshu) parts << form.LblStage.text + QStringLiteral("クリア");
  } else {
    parts << QStringLiteral("不正解 ") + wrong.join(QStringLiteral("、"));
  }
  return sentence(parts + rows);
}

// Call it only with a tile waiting and a gap on the board: unlike the status announcement, it
// checks for neither.
QString questionAnnouncement(const TForm1& form) {
  return sentence(
      {stageWords(form),
       QStringLiteral("待っている駒「%1」").arg(form.TextMoji[form.ShownBoard().OutPanelNo].text),
       gapPlace(form)});
}

QString statusAnnouncement(const TForm1& form) {
  QStringList parts{stageWords(form), labelAccessibleName(form.LblMoveCount)};
  // The total and the record are read only while they are on screen.
  for (const ui::Label* count : {&form.LblTotalCount, &form.LblHighScore})
    if (count->visible) parts << labelAccessibleName(*count);
  if (form.WaitingTileUp())
    parts << QStringLiteral("待っている駒「%1」")
                 .arg(form.TextMoji[form.ShownBoard().OutPanelNo].text)
          << gapPlace(form);
  return sentence(parts);
}

// The count is taken from the label, so the cost must already be added there for the two to agree.
// Practice mentions neither.
QString hintAnnouncement(const TForm1& form) {
  QStringList parts{form.Renshu ? QStringLiteral("ヒント")
                                : QStringLiteral("ヒント %1手加算、%2")
                                      .arg(kHintCost)
                                      .arg(labelAccessibleName(form.LblMoveCount))};
  for (int i = 0; i < 4; ++i) parts << meaningNumber(i) + QLatin1Char(' ') + form.HintBun[i];
  parts << QStringLiteral("駒は意味の番号の色で表示");
  return sentence(parts);
}

// The flags alone tell the three cases apart: replay running, stopped with the tile waiting again,
// or, with neither, played to its end. They must be up to date before the call.
QString replayAnnouncement(const TForm1& form) {
  if (form.KaitoShowing) return QStringLiteral("正解例を再生します。もう一度Aで止まります");
  if (form.WaitingTileUp()) return QStringLiteral("正解例を止めました");
  QStringList parts{QStringLiteral("正解例の再生を終わりました")};
  for (int i = 0; i < 4; ++i) parts << form.Mondai[i] + QLatin1Char(' ') + form.Yomigana[i];
  return sentence(parts);
}

// The order of the checks picks the reason: the title comes before the board, and a missing
// waiting tile before the lack of a tile to slide.
QString refusedKeyAnnouncement(const TForm1& form, TForm1::BoardKey key) {
  if (form.Title) return QStringLiteral("タイトルの表示中です");
  // A finished board answers with its note of how to go on.
  if (!form.BoardTakesMoves()) return {};
  if (const Direction* arrow = std::get_if<Direction>(&key)) {
    if (!form.WaitingTileUp()) return QStringLiteral("いまは駒を動かせません");
    // A tile number of 0 or more means the arrow can act, so there is no refusal to speak.
    if (tileFor(form.Ban, *arrow) >= 0) return {};
    // An arrow names the way its tile moves.
    static const QHash<Direction, QString> kWays{{Direction::Right, QStringLiteral("右")},
                                                {Direction::Up, QStringLiteral("上")},
                                                {Direction::Left, QStringLiteral("左")},
                                                {Direction::Down, QStringLiteral("下")}};
    return kWays.value(*arrow) + QStringLiteral("に動かせる駒はありません");
  }
  if (!form.WaitingTileUp()) return QStringLiteral("待っている駒はありません");
  // Enter is refused until a tile has slid, except in practice, where it may drop the tile at
  // once.
  if (std::get<TForm1::DropKey>(key) == TForm1::DropKey::Enter && !form.TileSlid() && !form.Renshu)
    return QStringLiteral("まだ1手も動かしていません");
  return {};
}

QString refusedButtonAnnouncement(const ui::Button& button) {
  return QStringLiteral("%1は今は使えません").arg(button.caption);
}

QString pictureAccessibleName(const QString& image) {
  static const QHash<QString, QString> names{
      {QStringLiteral("title.png"), QStringLiteral("くみならべ")},
      {QStringLiteral("logo.png"), QStringLiteral("四字熟語を横に並べよう")},
      {QStringLiteral("seikai.png"), QStringLiteral("正解")},
      {QStringLiteral("fuseikai.png"), QStringLiteral("残念… 不正解の列があります")},
      {QStringLiteral("GameClear.png"), QStringLiteral("ゲームクリア")},
      {QStringLiteral("caption_total.png"), QStringLiteral("総手数")},
      {QStringLiteral("caption_record.png"), QStringLiteral("最短記録")}};
  // File names match exactly, case included; an unlisted picture gets an empty name.
  return names.value(image);
}

// Only a text that is the mark alone gets the extra word; a mark inside a longer text passes
// unchanged.
QString spokenText(const QString& text) {
  if (text == QStringLiteral("◎")) return QStringLiteral("◎ 正解");
  if (text == QStringLiteral("×")) return QStringLiteral("× 不正解");
  return text;
}

void installAccessibleInterfaces() {
  // The flag keeps a repeated call from registering the factory again. It has no lock, so calls
  // belong on the GUI thread.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(factory);
}

}  // namespace view
