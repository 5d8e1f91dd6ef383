// Posted and sent messages, command notifications, timers on the virtual clock and
// pumping one window's messages during long work.
#include "PlatformTestUtil.h"

namespace plat_test {
namespace {

class MessagesTest : public PlatformTest {
 protected:
  MessagesTest() : m("m", &log), a("a", &log), b("b", &log) {
    EXPECT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 300, 200}));
    EXPECT_TRUE(a.Make(WindowKind::kChild, &m, {10, 10, 60, 60}, 101));
    EXPECT_TRUE(b.Make(WindowKind::kChild, &m, {100, 10, 150, 60}, 102));
    hl.Settle();
    log.Clear();
  }
  TestWindow m, a, b;
};

TEST_F(MessagesTest, PostedMessagesComeAfterSentOnesInTheirOrder) {
  a.on_message = [this](const Message& msg) -> intptr_t {
    if (msg.what == U(1)) {
      b.Post(U(2), 1, 2);
      EXPECT_EQ(b.Send(U(3)), 33);
      b.Post(U(4));
      a.Post(U(5));
    }
    return 0;
  };
  b.on_message = [](const Message& msg) -> intptr_t { return msg.what == U(3) ? 33 : 0; };
  a.Post(U(1));
  EXPECT_TRUE(log.lines.empty());  // nothing runs before the queue's turn
  hl.Settle();
  EXPECT_EQ(log.Join(), "a:msg1,0,0 b:msg3,0,0 b:msg2,1,2 b:msg4,0,0 a:msg5,0,0");
}

TEST_F(MessagesTest, MessagesToWindowsThatAreGoneAreDropped) {
  const WinId old = b.Handle();
  b.Post(U(1));
  ws.Post(old, Message{U(2), 0, 0});
  b.Destroy();
  ASSERT_TRUE(b.Make(WindowKind::kChild, &m, {100, 10, 150, 60}));  // a new window, same object
  log.Clear();
  hl.Settle();
  EXPECT_EQ(log.Join(), "");
  ws.Post(old, Message{U(3), 0, 0});
  EXPECT_EQ(ws.Send(old, Message{U(4), 0, 0}), 0);
  hl.Settle();
  EXPECT_EQ(log.Join(), "");
  // A window destroyed by an earlier message in the same round gets nothing more.
  a.on_message = [this](const Message&) -> intptr_t {
    b.Destroy();
    return 0;
  };
  a.Post(U(5));
  b.Post(U(6));
  hl.Settle();
  EXPECT_EQ(log.Join(), "a:msg5,0,0 b:destroy");
}

TEST_F(MessagesTest, ControlsNotifyTheirParent) {
  std::vector<Message> got;
  m.on_message = [&got](const Message& msg) -> intptr_t {
    got.push_back(msg);
    return 5;
  };
  EXPECT_EQ(a.SendCommand(notify::kClicked), 5);  // sent: handled at once
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].what, msg::kCommand);
  EXPECT_EQ(got[0].a, 101);
  EXPECT_EQ(got[0].b, notify::kClicked);
  b.PostParent(msg::kUDrag, PackDelta(-3, 7));  // posted: handled in turn
  EXPECT_EQ(got.size(), 1u);
  hl.Settle();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].what, msg::kUDrag);
  EXPECT_EQ(got[1].a, 102);
  EXPECT_EQ(DeltaX(got[1].b), -3);
  EXPECT_EQ(DeltaY(got[1].b), 7);
  EXPECT_EQ(msg::kUDocChange, kUserBase + 14);
}

TEST_F(MessagesTest, TimersFireOnTheVirtualClock) {
  a.SetTimer(1, 100);
  b.SetTimer(2, 250);
  hl.Advance(99);
  EXPECT_EQ(log.Join(), "");
  hl.Advance(1);
  EXPECT_EQ(log.Join(), "a:timer1");
  log.Clear();
  hl.Advance(400);  // to 500
  EXPECT_EQ(log.Join(), "a:timer1 b:timer2 a:timer1 a:timer1 a:timer1 b:timer2");
  log.Clear();

  // What a timer posts is handled before the next tick.
  a.on_timer = [this](int) { b.Post(U(9)); };
  hl.Advance(200);
  EXPECT_EQ(log.Join(), "a:timer1 b:msg9,0,0 a:timer1 b:msg9,0,0");
  log.Clear();
  a.on_timer = nullptr;

  // Setting an existing timer starts it again; killing and destroying stop timers.
  a.SetTimer(1, 300);
  hl.Advance(250);
  EXPECT_EQ(log.Join(), "b:timer2");
  log.Clear();
  a.KillTimer(1);
  b.Destroy();
  log.Clear();
  hl.Advance(1000);
  EXPECT_EQ(log.Join(), "");
  EXPECT_EQ(ws.NextTimerDue(), -1);
}

TEST_F(MessagesTest, PumpingOneWindowDuringLongWork) {
  TestWindow progress("p", &log, RGB_MAKE(1, 2, 3));
  ASSERT_TRUE(progress.Make(WindowKind::kDialog, &m, {200, 100, 280, 150}));
  hl.Settle();
  log.Clear();
  const int paints = progress.paints;
  a.Post(U(1));
  progress.Post(U(2));
  progress.colour = RGB_MAKE(4, 5, 6);
  progress.Invalidate();
  a.Invalidate();
  ws.PumpWindow(&progress);
  EXPECT_EQ(log.Join(), "p:msg2,0,0");
  EXPECT_EQ(progress.paints, paints + 1);
  EXPECT_EQ(At(210, 110), RGB_MAKE(4, 5, 6));
  hl.Settle();
  EXPECT_EQ(log.Join(), "p:msg2,0,0 a:msg1,0,0");
}

TEST_F(MessagesTest, InputWaitsWhileHeldAndComesLater) {
  ws.HoldInput(true);
  hl.Click({20, 20});
  hl.Key('Q');
  EXPECT_EQ(log.Join(), "");
  ws.HoldInput(false);
  hl.Settle();
  EXPECT_EQ(log.Join(), "a:down(10,10) a:up(10,10) m:key81 m:charq");
}

}  // namespace
}  // namespace plat_test
