/*
 * Checks the lifetime of both kinds of singleton, the plain one and the scene component. Each
 * begins afresh with a new Scene and Singletons pair.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

namespace qianfan {
namespace {

struct Tally : Singleton<Tally> {
  int count = 0;
};

class Reporter : public SingletonMono<Reporter> {
 public:
  using SingletonMono::SingletonMono;

 private:
  // Asks for the instance while it is still being created; this must find the same object, as the
  // single child below shows.
  void OnCreate() override { Instance(); }
};

TEST(SingletonTest, NothingOutlivesARun) {
  for (int run = 0; run < 2; ++run) {
    Scene scene;
    Singletons singletons(scene);
    scene.Start();
    // A tally left over from the first run would reach 2 in the second.
    ++Tally::Instance().count;
    EXPECT_EQ(Tally::Instance().count, 1);
    EXPECT_EQ(&Reporter::Instance(), &Reporter::Instance());
    ASSERT_EQ(scene.root().children().size(), 1u);
    EXPECT_EQ(scene.root().children()[0]->name(), "Reporter");
  }
}

TEST(SingletonTest, AComponentPlacedByHandOrDestroyedIsNotTheInstance) {
  Scene scene;
  Singletons singletons(scene);
  const Reporter byHand(&scene.root());
  Reporter& first = Reporter::Instance();
  EXPECT_NE(&first, &byHand);

  first.Destroy();
  const Reporter& second = Reporter::Instance();
  EXPECT_NE(&second, &first);
  // Lets a frame pass after the destruction, which must not take the second instance with it.
  scene.Tick(0.1);
  EXPECT_EQ(&Reporter::Instance(), &second);
}

}  // namespace
}  // namespace qianfan
