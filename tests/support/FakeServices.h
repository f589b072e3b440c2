// Recording fakes of the platform services: message boxes answer by script and record the
// title and text of every box; beeps are counted.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/PrinterService.h"
#include "platform/Services.h"

namespace korva::test {

struct ShownMessage {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button Enter presses, when the caller named one.
    std::optional<MessageAnswer> defaultButton;
    // The records the box shows in a fixed-pitch font.
    std::vector<std::string> records;
};

class FakeMessages : public MessageService {
public:
    MessageAnswer Show(const std::string& title, const std::string& text, MessageIcon icon,
                       MessageButtons buttons,
                       std::optional<MessageAnswer> defaultButton = std::nullopt) override {
        shown.push_back({title, text, icon, buttons, defaultButton, {}});
        // Scripted answers go to questions; a box with only OK takes none.
        if (buttons != MessageButtons::Ok && !answers.empty()) {
            MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        if (buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel) return MessageAnswer::Ok;
        return unscripted;
    }
    MessageAnswer ShowWithRecords(const std::string& title, const std::string& text,
                                  const std::vector<std::string>& records, MessageIcon icon,
                                  MessageButtons buttons) override {
        const MessageAnswer answer = Show(title, text, icon, buttons);
        shown.back().records = records;
        return answer;
    }
    void Beep() override { ++beeps; }
    // Input boxes take the scripted texts in order (nothing: Cancel); without a script they
    // are confirmed with the text they hold.
    std::optional<std::string> Ask(const std::string& title, const std::string& prompt,
                                   const std::string& preset) override {
        asked.push_back({title, prompt, MessageIcon::None, MessageButtons::OkCancel, std::nullopt, {}});
        if (inputs.empty()) return preset;
        std::optional<std::string> input = inputs.front();
        inputs.pop_front();
        return input;
    }

    std::vector<ShownMessage> shown;
    std::deque<MessageAnswer> answers;  // scripted answers, in order
    MessageAnswer unscripted = MessageAnswer::Yes;  // a question's answer once the script is used up
    std::vector<ShownMessage> asked;    // the input boxes: title and prompt
    std::deque<std::optional<std::string>> inputs;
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
    // The scripted name as the dialog gives it back with the request's filter chosen.
    std::string SaveFile(const FileDialogRequest& r) override {
        const std::string path = Next(r);
        return r.addsExtension ? WithFilterExtension(path, r.Pattern(r.filterIndex)) : path;
    }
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

// Records every key string sent.
class FakeKeys : public KeystrokeService {
public:
    void SendKeys(const std::string& keyString) override {
        sent.push_back(keyString);
        if (deliver) deliver(keyString);
    }
    std::vector<std::string> sent;
    // When set, the keys are also delivered (a view test hands them to the real sender).
    std::function<void(const std::string&)> deliver;
};

// The colour and font dialogs answer by script (a colour of -1 and a missing font are a
// cancel, as is an empty script) and record what they were opened with.
class FakePickers : public PickerService {
public:
    int PickColor(int initial, const std::array<int, 16>& customColors) override {
        colorRequests.push_back({initial, customColors});
        if (colors.empty()) return -1;
        int c = colors.front();
        colors.pop_front();
        return c;
    }
    std::optional<TextFont> PickFont(const TextFont& initial) override {
        fontRequests.push_back(initial);
        if (fonts.empty()) return std::nullopt;
        std::optional<TextFont> f = fonts.front();
        fonts.pop_front();
        return f;
    }
    struct ColorRequest {
        int initial = 0;
        std::array<int, 16> customColors{};
    };
    std::deque<int> colors;
    std::deque<std::optional<TextFont>> fonts;
    std::vector<ColorRequest> colorRequests;
    std::vector<TextFont> fontRequests;
};

// A printer that prints nowhere: the dialog answers by script (confirmed unless told
// otherwise, with the flags the script sets), lines are `lineHeight` page units high, and
// every listing page is recorded with its number.
class FakePrinter : public PrinterService {
public:
    bool ShowPrintDialog(PrintDialogOptions& options) override {
        dialogFlags.push_back(options.flags);
        if (!confirm) return false;
        if (returnedFlags) options.flags = *returnedFlags;
        return true;
    }
    double TextHeight(const std::string&, const TextFont& font) override {
        fonts.push_back(font);
        return lineHeight;
    }
    int Copies() const override { return copies; }
    bool BeginListing(const TextFont&) override {
        ++jobs;
        return true;
    }
    bool PrintListingPage(const std::vector<std::string>& lines, int pageNumber) override {
        if (failAtPage > 0 && static_cast<int>(pages.size()) + 1 == failAtPage) return false;
        pages.push_back({lines, pageNumber});
        return true;
    }
    bool EndListing() override {
        ++ended;
        return true;
    }
    std::string LastError() const override { return failAtPage > 0 ? "paper jam" : ""; }

    struct Page {
        std::vector<std::string> lines;
        int number = 0;
    };
    bool confirm = true;
    std::optional<int> returnedFlags;
    double lineHeight = 10;
    int copies = 1;
    int failAtPage = 0;  // the page (counted over the job) that fails; 0 for none
    std::vector<int> dialogFlags;
    std::vector<TextFont> fonts;
    std::vector<Page> pages;
    int jobs = 0;
    int ended = 0;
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
    FakeKeys keys;
    FakePickers pickers;

    Services Get() {
        return {&messages, &progress, &help, &settings, &files, &clipboard, &processes, &keys, &pickers};
    }
};

}  // namespace korva::test
