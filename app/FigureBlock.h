#pragma once

#include <QLabel>

class TFormMain;

// What the figure on screen is, in the right-hand panel's free space between
// the check list and 終了: its name, its counts of vertices, edges and faces,
// its faces by kind, and Euler's relation. It follows every choice, keeps
// clear of every other control (hidden where the panel has no room for it)
// and moves none of them.
class TFigureBlock : public QLabel {
  Q_OBJECT

 public:
  explicit TFigureBlock(TFormMain &form);

  // Shows the facts of the form's present solid and mode.
  void Update();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // The facts in the language in use.
  void changeEvent(QEvent *event) override;

 private:
  // Fills the free space between the check list's panel and the close
  // button, or hides where the text does not fit.
  void Place();

  TFormMain &FForm;
};
