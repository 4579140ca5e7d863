// Long actions: stopping them with Ctrl+C, and keeping the window painted while they run.
//
// While an action runs (inside an mclActionScope), Ctrl+C in the console stops that action
// with an ordinary error instead of ending the program; at any other time it ends the program
// as usual. Long loops call mclPollAction() between pieces of work: it raises that error when
// Ctrl+C was pressed and, a few times a second, calls the progress hook, through which the
// front end shows the work as it progresses.
#pragma once

class mclActionScope {
 public:
  mclActionScope();
  ~mclActionScope();
  mclActionScope(const mclActionScope&) = delete;
  mclActionScope& operator=(const mclActionScope&) = delete;
};

void mclPollAction();
bool mclActionRunning();

// Called by mclPollAction `intervalMs` milliseconds after the hook last returned, and rarer
// when the hook is slow (repaint_pacing.h); nullptr for none. The graphics layer sets it when a front end
// registers (graphics/frontend.h), which is how the front end hears of progress; nothing
// else should.
void mclSetActionProgressHook(void (*hook)(), int intervalMs);

// Installs the Ctrl+C handler described above (once, at start).
void mclInstallInterruptHandler();

// What stopped an action, for the error that ends it ("Interrupted: ..."): the console and the
// window then say what happened, not always Ctrl+C.
enum class mclInterruptCause { CtrlC, StopInWindow, WindowClosed };

// Stops the running action at its next mclPollAction (nothing when none runs). With CtrlC it is
// what the handler does, exposed so tests need not send signals; the window passes the others.
void mclRequestInterrupt(mclInterruptCause cause = mclInterruptCause::CtrlC);
