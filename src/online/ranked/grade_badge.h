#pragma once

#include <string>

#include "engine/scene/task.h"
#include "engine/scene/widgets.h"

namespace qianfan {

struct QualifyingSmallLevel;

// A grade's two icons and its name.
class GradeBadge : public Node {
 public:
  explicit GradeBadge(Node* parent) : Node(parent, "grade") {}

  void Set(const QualifyingSmallLevel& grade);

  ui::Text txLvName{this, "txLvName"};

 private:
  ui::Image imgBigLv{this, "imgBigLv"};
  ui::Image imgSmallLv{this, "imgSmallLv"};
};

// The points within a grade: a bar, or in the top tier, which has no end, only their number.
class GradeBar : public Node {
 public:
  explicit GradeBar(Node* parent) : Node(parent, "points") {}

  void Set(const QualifyingSmallLevel& grade, float points);
  // Counts from one number of points to another.
  Task Count(const QualifyingSmallLevel* grade, int from, int to, float seconds);

 private:
  ui::Progress slider{this, "slider"};
  ui::Text txPoints{this, "txPoints"};
};

// A picture that one of the ranked tables names.
std::string RankedPicture(const std::string& name);

}  // namespace qianfan
