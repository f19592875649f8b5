#include "app/VorlaneU.h"
#include "platform/Application.h"

// Opens the main window and runs until it closes.
int main(int argc, char **argv) {
  TApplication Application(argc, argv);
  Application.CreateForm(FormMain);
  return Application.Run();
}
