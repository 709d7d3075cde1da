#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace qianfan {

// From bottom to top. Within a layer, what was opened last lies on top.
enum class Layer {
  kGame,     // the game screen
  kTitle,    // the title menu
  kPanel,    // pages and dialogs
  kHint,     // messages, which may come up over any of those
  kCurtain,  // loading and the opening of a life
  kSystem,   // what comes from outside the game: ads, notices about the save
};

// A component that the window draws with a QML file of its own: <view>.qml, anywhere below qml/.
class Surface : public Component {
 public:
  enum class Cover {
    kNothing,  // presses beside its own controls pass through
    kPresses,  // modal
    kAll,      // modal and opaque
  };

  ~Surface() override;

  // The node's name, unless several surfaces share one file.
  const std::string& view() const { return view_; }
  void SetView(std::string view) { view_ = std::move(view); }

  Cover cover() const { return cover_; }
  bool modal() const { return cover_ != Cover::kNothing; }
  bool IsAbove(const Surface& other) const;
  // A modal surface is shown above this one.
  bool covered() const;

 protected:
  Surface(Node* parent, std::string name, Layer layer, Cover cover, Initially initially);

 private:
  void BecomingLive() override;
  const Surface* AsSurface() const override { return this; }

  std::string view_;
  Layer layer_;
  Cover cover_;
  long openedAs_ = 0;
};

// Fills the window.
class Screen : public Surface {
 public:
  Screen(Node* parent, std::string name, Layer layer = Layer::kPanel, Initially initially = kHidden)
      : Surface(parent, std::move(name), layer, Cover::kAll, initially) {}
};

// Dims what is behind it and takes all presses.
class Dialog : public Surface {
 public:
  Dialog(Node* parent, std::string name, Layer layer = Layer::kPanel)
      : Surface(parent, std::move(name), layer, Cover::kPresses, kHidden) {}
};

// A toast, a pointer or flying coins: drawn on top, in nobody's way.
class Overlay : public Surface {
 public:
  Overlay(Node* parent, std::string name, Layer layer = Layer::kPanel)
      : Surface(parent, std::move(name), layer, Cover::kNothing, kHidden) {}
};

}  // namespace qianfan
