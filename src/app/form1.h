#pragma once
// The main window as a model: its controls, the whole game state and the handlers that the
// widget layer forwards events to. Names follow the game's own vocabulary, which also names the
// fields of the saved files; for a maintainer who does not read Japanese:
//
//   Shutudai   setting a question (Shutudaithu: a question is being set)
//   Mondai     the question's idioms; Jukugo an idiom; Imi / HintBun its meaning; Yomi(gana) its
//              reading; Tuika added (the player's own idioms); Sumi already used
//   Kaito      the answer (Kaitothu: a question is on the board and being answered;
//              KaitoShowing: the answer replay runs); Seikai the correct answer
//   Hantei     judging the board; a row mark is a LblHantei
//   Hint       the meanings beside the board; HintHyoji "hints shown" in the saved record
//   Kyu        grade 1..4; Stage 1..10 of a game; Level scramble moves of the next question
//   Honban     real play (ten-stage games); Renshu practice (single questions of a typed count)
//   Moji       a tile's character; Panel a tile; Space the gap; OutPanelNo the waiting tile
//   Tesu       a move count; TotalCount the game total; HighScore the best total per grade
//   Seiseki    achievements per grade; Kaiden the date a grade was mastered
//   Folda      the program folder; DataFolda the per-user folder
//   thu        "in progress", as in Kaitothu; Hoko a direction; Old... kept from the last save

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>
#include <optional>
#include <variant>

#include "board/board.h"
#include "notebook/notebook.h"
#include "notebook/notebook_page.h"
#include "notebook/notebook_writer.h"
#include "save/records.h"
#include "save/saved_game.h"
#include "ui/controls.h"
#include "ui/host.h"

class TForm2;

class TForm1 {
 public:
  explicit TForm1(ui::Host& host);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // --- events of the window ---
  // false when the game cannot start (the player has been told why).
  bool FormCreate();
  void FormCloseQuery();
  void FormDestroy();

  // --- events of the controls ---
  void PanelMojiClick(int tag);
  void Timer1Timer();
  void ImgTitleMouseEnter();
  // A click on the result picture, or Escape: it goes as it does for the pointer.
  void ImgTitleClick();
  void BtnHintClick();
  void BtnKaitoClick();
  void BtnRepeatClick();
  void BtnShutudaiClick();
  // The grade list closed on item `itemIndex` (grade itemIndex + 1).
  void ComboBoxKyuClosePopup(int itemIndex);
  // A mode button was switched; `honban` is whether real play is now chosen.
  void RadioButtonHonbanChange(bool honban);
  void EditRenshuLevelClick();
  void EditRenshuLevelKeyDown(ui::Key key);
  void BtnHelpClick();
  void BtnSeisekiClick();
  void BtnTuikaMondaiClick();
  // 熟語帳, by its key: the page of the idioms met; a practice asked for there starts on return.
  void BtnJukugochoClick();

  // Keyboard play: the keys that belong to the board. An arrow slides the tile that moves its
  // way; Space and Enter drop the waiting tile.
  enum class DropKey { Space, Enter };
  using BoardKey = std::variant<Direction, DropKey>;
  void BoardKeyDown(BoardKey key);

  // The board the window shows: the one replayed while the answer replay shows (and after it,
  // until the next question), otherwise the one played. The tiles' pictures are laid from it.
  const Board& ShownBoard() const { return SeikaiBan ? *SeikaiBan : Ban; }

  // --- facts read from the state, each asked in one place ---
  // The waiting tile is up: lifted above the board, not yet dropped into the gap.
  bool WaitingTileUp() const { return ShownBoard().OutPanelUp; }
  // The meanings are shown beside the board (hints, or the answers after judging).
  bool HintsShown() const { return PanelHint[0].visible; }
  // A tile has been slid on the question being solved since it was set or restarted. Enter waits
  // for this: a hint's charge in the move count is no slide.
  bool TileSlid() const { return tileSlid_; }
  // The board takes moves: its question has been neither judged nor given up, and in real play a
  // game is under way. A finished board (judged, replayed, given up, or restored so) waits for
  // the next question.
  bool BoardTakesMoves() const;
  // Presses of a tile or a board key that a finished board refused, counted so that the window
  // can answer each with a note of how to go on.
  int FinishedBoardRefusals() const { return finishedBoardRefusals_; }

  // --- designed window ---
  ui::Window Form;
  ui::Edit EditRenshuLevel;
  ui::Label Label1;
  ui::Label Label4;
  ui::Shape Rectangle1;
  ui::Shape Rectangle3;
  ui::Button BtnHint;
  ui::Button BtnRepeat;
  ui::Button BtnKaito;
  ui::Button BtnShutudai;
  ui::Shape Rectangle4;
  ui::Button BtnSeiseki;
  ui::Button BtnTuikaMondai;
  ui::Button BtnHelp;
  ui::Label LblHelp;
  ui::Picture ImgTitle;
  ui::Picture ImgLogo;
  ui::Shape RectNewRecord;
  ui::Picture ImgNewRecord;
  ui::Label LblHantei1;
  ui::Label LblStage;
  ui::Label LblMoveCount;
  ui::Label LblTotalCount;
  ui::Picture Image1;
  ui::Label LblHighScore;
  ui::Picture Image2;
  ui::Control GroupBoxRenshu;
  ui::RadioButton RadioButtonHonban;
  ui::RadioButton RadioButtonRenshu;
  ui::ComboBox ComboBoxKyu;
  ui::Timer Timer1;
  ui::Control MenuBar1;
  ui::CheckBox CheckBoxSound;

  // --- controls built at run time ---
  std::array<ui::Shape, 16> PanelMoji;
  std::array<ui::Label, 16> TextMoji;
  std::array<ui::Label, 4> PanelHint;
  std::array<ui::Label*, 4> LblHantei{};
  std::array<ui::Argb, 4> PanelHintColor{};

  // --- game state ---
  // The board played: the one the moves, judging and the saved game use (Map, SpaceNo,
  // OutPanelNo, the starting arrangement, the scramble history and OldHoko).
  Board Ban;
  // The board replayed by the answer replay, from its start until the next question.
  std::optional<Board> SeikaiBan;
  bool Kaitothu = false;
  bool Shutudaithu = false;
  std::array<int, 4> ShutudaiNo{};
  QStringList ImiSL;
  QStringList JukugoSL;
  QStringList YomiSL;
  int Jukugos = 0;
  std::array<QString, 4> Mondai;
  std::array<QString, 4> HintBun;
  std::array<QString, 4> Yomigana;
  int Level = 0;
  int Kyu = 0;
  QVector<bool> ShutudaiSumi;
  int ShutudaiCount = 0;
  int PanelMoveCount = 0;
  int SeikaiMoveCount = 0;
  int TotalCount = 0;
  int Stage = 0;
  bool StageClear = false;
  bool GiveUp = false;
  bool Renshu = false;
  std::array<int, 5> HighScore{};  // by grade 1..4; entry 0 unused
  bool GameClear = false;
  bool PanelMoving = false;
  bool Title = false;
  int TitleCount = 0;
  int HighScoreFlashCount = 0;
  TDataRec1 DataRec1;
  std::array<QString, 4> OldMondai;
  std::array<QString, 4> OldHintBun;
  std::array<QString, 4> OldYomigana;
  TDataRec3 DataRec3;
  TSeiseki Seiseki;
  int TuikaShutudaiCount = 0;
  int TuikaJukugos = 0;
  QStringList TuikaJukugoSL;
  QStringList TuikaImiSL;
  QStringList TuikaYomiSL;
  QVector<bool> TuikaShutudaiSumi;
  bool FileSaving = false;
  bool IsShowHint = false;
  int ImgTitleShowCount = 0;
  bool KaitoShowing = false;
  QString Folda;
  QString DataFolda;

  // True while the judging step runs (drop to marks), and while a hint pumps: presses that their
  // pumps deliver are ignored.
  bool Judging = false;

  TForm2* Form2() const { return form2_.get(); }
  const Notebook& Jukugocho() const { return notebook_; }
  // Every idiom a question can hold, built-in and the player's own: what 熟語帳 lists.
  QVector<PoolIdiom> NotebookPool() const;

  // Every control of the window, for the widget layer and tests.
  std::vector<ui::Control*> AllControls();

  // The seven buttons with their click handlers, in bar order: the upper bar, then the lower,
  // each left to right.
  struct BarButton {
    ui::Button* button;
    void (TForm1::*click)();
  };
  std::array<BarButton, 7> ButtonBar();
  static constexpr int kUpperBarButtons = 4;

 private:
  // window construction
  void DesignControls();
  void DesignBoardAndBars();
  void DesignLabels();
  void DesignModeControls();
  void LayoutButtonBars();
  void CreatePanels();
  void CreateHintTexts();
  void CreateRowMarks();
  void SetDefaults();

  // idiom pools
  bool LoadPools();
  bool LoadJukugo();
  void LoadTuikaMondai();
  void SelectMondai();

  // board
  void MovePanel(Direction d);
  void RefuseOnFinishedBoard();
  void ShowMoji(int tile, bool byIdiom);
  void Shutudai();
  void LiftTile();
  void Scramble();
  Direction ChooseScrambleDirection();
  // Lays every tile's picture from the shown board: a tile on its cell, the waiting tile above.
  void LayTiles();
  double WaitingY() const;

  // judging
  void Hantei();
  void PlaceSideTexts(const std::array<int, 4>& rowIdiom, int rights);
  void GameClearStep();
  void FlashStep();

  // hints and answers
  void ShowHint();
  void ShowSeikai();
  void StackSideTexts();
  double SideTextSlotY(int slot) const;

  // replay and restart
  void StartKaito();
  bool KaitoStep();
  void FinishKaito();
  void StopKaito();
  void ResetShutudai();

  // modes
  void AdvanceStage();
  void LeaveClearedGame();
  void SwitchToRenshu();
  void SwitchToHonban();
  void HideRowMarks();
  void HideResultPicture();

  // timer sequencer
  void EndTitle();
  void ResultPictureCountdown();

  // saved state
  void SetDataRec();
  // false when the files could not be written (the player has been told).
  bool SaveRecord();
  bool ResumeStep();
  void TakeSavedGame(const LoadedGame& saved);
  void LoadDataRec();
  void RebuildUsedFlags();
  SavedIdioms OldIdioms() const;

  // 熟語帳
  void LoadNotebook();
  // `toldOfSaving`: the player has just been told that the folder takes no saves; a failure of
  // the notebook's own write adds no second message then.
  void RecordQuestion(const std::array<bool, 4>& rowRight, bool toldOfSaving);
  // Waits for the notebook's writes under way; tells the player if one failed.
  void FinishNotebookWrites();
  void TellNotebookSaveFailed(bool toldOfSaving);
  void StartNotebookPractice(const QStringList& idioms);
  int NotebookPracticeCount() const;
  // The 「覚えた」 marks changed on 熟語帳's page, into the notebook and its file.
  void KeepLearnedMarks(const QHash<QString, bool>& changes);
  // The instruction while a question is on: a review's says it is one.
  const QString& ArrangePrompt() const;

  // shared helpers
  void PlayEffect(const QString& fileName);
  void ShowResultImage(const QString& fileName);
  void BringToFront(ui::Control& control);
  void ShowMoveCount();
  void ShowTotalCount();
  void ShowHighScore();
  QString DataFile(const QString& fileName) const;

  ui::Host& host_;
  std::array<ui::Label, 3> lblHanteiCopies_;
  std::unique_ptr<TForm2> form2_;
  int topZ_ = 0;
  bool tileSlid_ = false;
  int finishedBoardRefusals_ = 0;
  Notebook notebook_;
  bool notebookWritable_ = true;
  bool notebookSaveFailureTold_ = false;
  // Whether the game's own save failure was told with the question handed to the writer last:
  // that write's failure then adds no second message, whenever it comes to light.
  bool lastWriteToldOfSaving_ = false;
  NotebookWriter notebookWriter_;
  // Pool positions of the next question's idioms, set by a practice from the notebook.
  std::optional<std::array<int, 4>> presetPositions_;
  // The question on the board was dealt by a review (it stays so while practice keeps it).
  bool reviewQuestion_ = false;
};
