// Ends the process, saying `why` on the standard error it was made under,
// where what runs while it lives takes longer than `seconds`: a walk that
// loops for ever fails the test rather than holding the run up.
#pragma once
#include <unistd.h>

#include <csignal>
#include <cstring>

class Deadline {
 public:
  Deadline(unsigned seconds, const char* why) : previous_(std::signal(SIGALRM, Expired)) {
    why_ = why;
    told_ = dup(STDERR_FILENO);
    alarm(seconds);
  }
  ~Deadline() {
    alarm(0);
    std::signal(SIGALRM, previous_);
    close(told_);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  static void Expired(int) {
    if (write(told_, why_, std::strlen(why_)) < 0 || write(told_, "\n", 1) < 0) _exit(2);
    _exit(1);
  }
  static inline const char* why_ = "";
  static inline int told_ = -1;
  void (*previous_)(int);
};
