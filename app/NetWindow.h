#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <utility>

#include "net/FigureNets.h"
#include "net/Net.h"
#include "net/Sheet.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class TFoldView;
class TFormMain;
class TNetView;

// The net window (展開図): the net of the figure that the main window
// shows, on a chosen paper at a chosen edge, to copy, save or print at true
// scale. It follows the main window's solid, option and hatch as they change.
class TNetWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TNetWindow(TFormMain &form);

  // The controls, for the tests as for the user.
  QSpinBox *EdgeBox = nullptr;            // the edge in whole millimetres
  QComboBox *PaperBox = nullptr;          // A4, A3, B4, B5, Letter
  QComboBox *OrientationBox = nullptr;    // 縦, 横
  QCheckBox *TabsBox = nullptr;           // のりしろ
  QLabel *FitLabel = nullptr;             // says when the net does not fit
  QPushButton *OtherNetButton = nullptr;  // ほかの展開図: the next of the figure's nets
  QLabel *NetNumberLabel = nullptr;       // "k / n"
  QAction *NextNetAction = nullptr;       // PgDown
  QAction *PreviousNetAction = nullptr;   // PgUp
  TNetView *View = nullptr;
  QSlider *FoldSlider = nullptr;      // 折る: 0 flat to 100 closed, in per cent
  QPushButton *PlayButton = nullptr;  // ▶: folds from flat to closed, or back from closed
  QTimer *FoldTimer = nullptr;        // the steps of the play
  TFoldView *Fold = nullptr;          // the folding net; the sheet shows while it lies flat
  QAction *CopyAction = nullptr;      // "コピー"
  QAction *SaveAction = nullptr;      // "画像を保存…"
  QAction *PrintAction = nullptr;     // "印刷…"
  QMenu *Menu() const { return FMenu; }

  const TSheet &Sheet() const { return FSheet; }
  QString Title() const;
  // Sets every text of the window in the language in use.
  void Retranslate();

  // Reads the main window's figure again; a new figure starts at its
  // default net (1 / n) and its default edge.
  void Follow();
  // The next or the previous of the figure's nets, from the last back to
  // the first and the other way round; each starts at its default edge.
  void NextNet();
  void PreviousNet();
  // Which of the figure's nets is shown, from 0, and how many it has.
  int NetIndex() const { return FNetIndex; }
  int NetCount() const { return FNetCount; }
  // Plays the fold, or stops it when it plays; and one step of the play,
  // which the timer takes.
  void Play();
  void PlayStep();
  void Copy();
  void Save();
  bool SaveTo(const QString &fileName);
  void Print();
  bool PrintTo(QPrinter &printer);

 protected:
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void CreateControls();
  void CreateMenu();
  QAction *AddAction(const QKeySequence &keys, void (TNetWindow::*run)());
  TSheetOptions Options() const;
  // The default edge for the chosen paper, then the sheet.
  void ResetEdge();
  void LaySheetAgain();
  void ShowNet(int index);
  void FollowSheet();
  void FollowFold();
  void CreateFoldControls();
  void ShowFoldStage();

  TFormMain &FForm;
  QLabel *FEdgeLabel = nullptr;
  QLabel *FPaperLabel = nullptr;
  QMenu *FMenu = nullptr;
  TFigureNets FNets;
  const TNet *FNet = nullptr;
  int FNetIndex = 0;
  int FNetCount = 1;
  std::pair<int, int> FFigure{0, 0};
  bool FPaintCommon = true;
  TSheet FSheet;
  QLabel *FFoldLabel = nullptr;
  int FPlayStep = 0;  // per cent a step of the play, +1 folding, -1 unfolding
};
