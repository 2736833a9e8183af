// Records message boxes and help calls for the length of a test, answering as told.
#pragma once

#include <vector>

#include "platform/help/help.h"
#include "platform/ui/message_box_p.h"

class MessageBoxRecorder {
  public:
    explicit MessageBoxRecorder(int answer = IDOK);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<MessageBoxCall> calls;
    int answer;

  private:
    MessageBoxHandler previous;
};

class HelpRecorder {
  public:
    HelpRecorder();
    ~HelpRecorder();
    HelpRecorder(const HelpRecorder&) = delete;
    HelpRecorder& operator=(const HelpRecorder&) = delete;

    std::vector<WinHelpCall> calls;

  private:
    WinHelpRecorder previous;
};
