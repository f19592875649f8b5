#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "platform/TextAlignment.h"

// The outer edge of a panel: none, or a one-pixel bevel sunk into or raised
// from the surface around it.
enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised };

// A container with a bevelled edge and a caption painted on its own face,
// which its children cover. Its aligned children are laid out inside the
// bevel.
class TPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPanel(QWidget *parent);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &caption);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut bevel);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  static constexpr int BevelWidth = 1;

  QString FCaption;
  TAlignment FAlignment = taCenter;
  TBevelCut FBevelOuter = bvRaised;
};
