#pragma once

#include <QObject>
#include <QString>

class TTrackBar;

// Shows a bar's angle in degrees in a tooltip by its thumb while the thumb
// is dragged or the bar has the focus. The bar's own texts do not change.
class TBarDegreesTip : public QObject {
  Q_OBJECT

 public:
  // The latitude bar's positions count downward from the eye's point of
  // view (−15 puts the eye 15° above the equator); its tip shows the angle as
  // the eye sees it, positive above the equator.
  enum TKind { Longitude, Latitude };

  TBarDegreesTip(TTrackBar &bar, TKind kind);

  // The tip's text for the bar's present position, e.g. "経度 75°".
  QString Text() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void ShowIfWatched();

  TTrackBar &FBar;
  TKind FKind;
};
