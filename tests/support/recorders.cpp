/*
 * Swaps in a handler that stores each call and answers at once, then puts the previous one back on
 * destruction, so nested recorders must end in reverse order.
 */
#include "recorders.h"

MessageBoxRecorder::MessageBoxRecorder(int answerGiven) : answer(answerGiven) {
    previous = SetMessageBoxHandler([this](const MessageBoxCall& call) {
        calls.push_back(call);
        return answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    SetMessageBoxHandler(previous);
}

HelpRecorder::HelpRecorder() {
    previous = SetWinHelpRecorder([this](const WinHelpCall& call) {
        calls.push_back(call);
        return true;
    });
}

HelpRecorder::~HelpRecorder() {
    SetWinHelpRecorder(previous);
}
