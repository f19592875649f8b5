/*
 * Passes the button's clicked signal on as Click, without the checked flag.
 */
#include "platform/Button.h"

TButton::TButton(QWidget *parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &TButton::Click);
}
