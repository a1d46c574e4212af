#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// UTF-8 text drawn in its rect with an alignment, optionally with colour and size tags
// (see RichText). Sizes are measured with the installed FontMetrics. Lives on its game
// object; an Outline beside it adds an outline.
class Text : public Graphic {
  ENGINE_COMPONENT(Text)

 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string t) {
    if (t != text_) Resized(text_, std::move(t));
  }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { Resized(fontSize_, size > 0 ? size : 1); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { Resized(lineSpacing_, s); }
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool on) { Resized(supportRichText_, on); }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { Resized(horizontalOverflow_, m); }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { Resized(verticalOverflow_, m); }

  // The runs to draw, in this text's colour and size where no tag says otherwise.
  std::vector<TextRun> runs() const;
  // The text as shown: tags removed when rich text is on.
  std::string plainText() const;
  // The lines to draw, wrapped to the rect's width when wrapping is on.
  std::vector<TextLine> lines() const;
  // The widest line without wrapping, and the height of the lines wrapped to the rect.
  float preferredWidth() const;
  float preferredHeight() const;

  void Reflect(FieldVisitor& f) override;

 private:
  // Sets a field the text's size depends on; layouts that measure it run again.
  template <class T, class V>
  void Resized(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    MarkLayout();
  }
  void MarkLayout();

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool supportRichText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace engine
