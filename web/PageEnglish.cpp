#include "web/PageEnglish.h"

#include <cstring>

namespace {

struct TEnglishText {
  const char *Context;
  const char *Source;
  const char *Translation;
};

// Made at build time from app/vorlane_en.ts.
constexpr TEnglishText EnglishTexts[] = {
#include "EnglishTexts.inc"
};

}  // namespace

// A few dozen texts, looked up when the figure changes: a plain search.
std::string EnglishText(const char *context, const char *source) {
  for (const TEnglishText &text : EnglishTexts) {
    if (std::strcmp(text.Context, context) == 0 && std::strcmp(text.Source, source) == 0)
      return text.Translation;
  }
  return source;
}
