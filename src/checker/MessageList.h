// The checker's numbered messages: kept in posting order and written out once, as the
// message file, at the end of the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vetra {

inline constexpr int kMaxMessages = 2000;

struct Message {
    int Code = 0;
    int ElementNumber = 0;
    int Screen = 0;
    int Row = 0;
    int Field = 0;
    std::string Word;  // always 10 characters
    int DataItem = 0;
    float Value = 0.0f;
    int Record = 0;  // the record the message is about; not written to the file
};

class MessageList {
  public:
    // Appends a message; a message beyond the list's 2000 is dropped.
    void Add(Message message);
    int Count() const { return static_cast<int>(messages_.size()); }
    const std::vector<Message>& Messages() const { return messages_; }

    // The message file: the count line, then one 85-column record per message, each line
    // ended by CR LF.
    std::string FileText() const;

  private:
    std::vector<Message> messages_;
};

// One message record of the file, without its line end.
std::string FormatMessageRecord(const Message& message);

}  // namespace vetra
