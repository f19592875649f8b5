#pragma once

#include <QObject>
#include <QTimer>

// Raises Timer every Interval milliseconds while enabled. A new timer is
// enabled, with an interval of one second.
class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject *owner);

  int Interval() const { return FInterval; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

 signals:
  void Timer();

 private:
  static constexpr int DefaultInterval = 1000;

  void Update();

  QTimer FTimer;
  int FInterval = DefaultInterval;
  bool FEnabled = true;
};
