// Recording fakes of the platform services: message boxes answer by script and record the
// title and text of every box; beeps are counted.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace korva::test {

struct ShownMessage {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class FakeMessages : public MessageService {
public:
    MessageAnswer Show(const std::string& title, const std::string& text, MessageIcon icon,
                       MessageButtons buttons) override {
        shown.push_back({title, text, icon, buttons});
        // Scripted answers go to questions; a box with only OK takes none.
        if (buttons != MessageButtons::Ok && !answers.empty()) {
            MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                  : MessageAnswer::Yes;
    }
    void Beep() override { ++beeps; }

    std::vector<ShownMessage> shown;
    std::deque<MessageAnswer> answers;  // scripted answers, in order
    int beeps = 0;
};

class FakeHelp : public HelpService {
public:
    void ShowTopic(const std::string& topic) override { topics.push_back(topic); }
    void ShowContents(const std::string& topic) override { contents.push_back(topic); }
    void ShowDocument(const std::string& path) override { documents.push_back(path); }
    std::vector<std::string> topics;
    std::vector<std::string> contents;
    std::vector<std::string> documents;
};

class FakeFiles : public FileDialogService {
public:
    std::string OpenFile(const FileDialogRequest& r) override { return Next(r); }
    std::vector<std::string> OpenFiles(const FileDialogRequest& r) override {
        std::string one = Next(r);
        if (one.empty()) return {};
        return {one};
    }
    std::string SaveFile(const FileDialogRequest& r) override { return Next(r); }
    std::string ChooseFolder(const std::string& title, const std::string&) override {
        FileDialogRequest r;
        r.title = title;
        return Next(r);
    }
    std::deque<std::string> answers;  // scripted paths; "" is a cancel
    std::vector<FileDialogRequest> requests;

private:
    std::string Next(const FileDialogRequest& r) {
        requests.push_back(r);
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Child processes by script: every request is recorded; `run` (when set) stands for the
// program and gives its outcome, otherwise the program counts as started and ending with 0.
class FakeProcesses : public ProcessRunner {
public:
    ProcessOutcome RunAndWait(const ProcessRequest& request) override {
        requests.push_back(request);
        if (run) return run(request);
        ProcessOutcome outcome;
        outcome.started = true;
        outcome.exitCode = 0;
        return outcome;
    }
    std::vector<ProcessRequest> requests;
    std::function<ProcessOutcome(const ProcessRequest&)> run;
};

// A full set of fakes, ready to give to a session.
struct FakeServices {
    FakeMessages messages;
    SilentProgress progress;
    FakeHelp help;
    MemorySettings settings;
    FakeFiles files;
    MemoryClipboard clipboard;
    FakeProcesses processes;

    Services Get() { return {&messages, &progress, &help, &settings, &files, &clipboard, &processes}; }
};

}  // namespace korva::test
