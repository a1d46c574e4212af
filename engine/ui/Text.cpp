/*
 * Turns a string and its style into runs, and the runs into measured lines through TextLayout. No
 * layout is kept here: each request for lines or a preferred size builds them again from the
 * current fields.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFields.h"

namespace engine {

void Text::MarkLayout() { LayoutRebuilder::MarkObject(gameObject()); }

std::vector<TextRun> Text::runs() const {
  if (supportRichText_) return RichText::Parse(text_, color_, fontSize_);
  // No runs still makes one line in TextLayout::Build, with its height taken from fontSize_.
  if (text_.empty()) return {};
  return {{text_, color_, fontSize_}};
}

std::string Text::plainText() const { return supportRichText_ ? RichText::StripTags(text_) : text_; }

std::vector<TextLine> Text::lines() const {
  float wrap = 0;
  if (horizontalOverflow_ == HorizontalWrapMode::Wrap) {
    RectTransform* rt = rectTransform();
    wrap = rt ? rt->rect().width : 0;
    // Zero turns wrapping off in TextLayout::Build, so a missing or zero-width rect gives
    // unwrapped lines.
    if (wrap <= 0) wrap = 0;
  }
  return TextLayout::Build(runs(), FontMetrics::Current(), lineSpacing_, wrap, fontSize_);
}

float Text::preferredWidth() const {
  // Wrap width 0 keeps the result independent of the rect's present width.
  return TextLayout::Width(TextLayout::Build(runs(), FontMetrics::Current(), lineSpacing_, 0, fontSize_));
}

float Text::preferredHeight() const { return TextLayout::Height(lines()); }

void Text::Reflect(FieldVisitor& f) {
  Graphic::Reflect(f);
  f("text", text_);
  f("fontSize", fontSize_);
  if (fontSize_ <= 0) {
    Log::Warning("Text: field \"fontSize\" must be positive; using 14");
    fontSize_ = 14;
  }
  // The count 9 accepts stored values 0 to 8.
  ui_fields::Enum(f, "Text", "alignment", alignment_, 9, TextAnchor::UpperLeft);
  f("lineSpacing", lineSpacing_);
  f("supportRichText", supportRichText_);
  ui_fields::Enum(f, "Text", "horizontalOverflow", horizontalOverflow_, 2, HorizontalWrapMode::Wrap);
  ui_fields::Enum(f, "Text", "verticalOverflow", verticalOverflow_, 2, VerticalWrapMode::Truncate);
}

}  // namespace engine
