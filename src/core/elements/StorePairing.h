// The first step of the store check (StoreCheck.h): which record of the stored block stands in
// the place of each record of the held block. Both store questions go by this one pairing: a held
// record with no record in its place is named whole by the records question, and one with a record
// in its place has its fields compared with that record's by the value check.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/RecordPairs.h"

namespace korva {

namespace storecheck {

struct FieldChanged;

// Each record of the held block with the record of another block in its place (RecordPairs), by
// where the held record starts. A row of a table that packs its points is paired point by point:
// each field of a point with its text at the point in its place.
class RecordsInPlace {
  public:
    RecordsInPlace(std::string_view held, std::string_view other, const RecordKeys* keys);
    explicit RecordsInPlace(const std::vector<RecordPair>& pairs);

    // The field's text in the record in its record's place ("" where none is).
    std::string_view Field(const FieldChanged& field) const;
    // Whether a record (for a packed row, a point) stands in the place of the field's.
    bool Kept(const FieldChanged& field) const;
    // The record in the place of the field's record, "" where none is (a packed row: the field's
    // text at the point in its place).
    std::string_view Record(const FieldChanged& field) const;

  private:
    void Add(const RecordPair& pair);
    std::map<const char*, std::string_view> records_;
    std::map<std::pair<const char*, int>, std::string_view> points_;
};

}  // namespace storecheck

// The pairing of a store: the held block, with the records its reading never took (`unread`, the
// end of the block from the record that stopped the reading: ElementStore::UnreadRecords), and the
// stored block, with the keys the element's screens know (ElementRecordKeys). No screen holds the
// records never read, so each that the stored block does not hold as it stood is gone (a record
// written anew from screens that never saw it is not the record, nor is a record read before it
// and written back as it stood); the records read are paired with the rest of the stored block.
// A block changed since it was read (its text typed in the control file window) has no part known
// to be read: all of it is taken as never read.
class StorePairing {
  public:
    StorePairing(std::string_view held, std::string_view unread, std::string_view stored, const RecordKeys* keys);
    StorePairing(const StorePairing&) = delete;
    StorePairing& operator=(const StorePairing&) = delete;

    // The held records that no record of the stored block stands in the place of, each as its
    // line of the held block: those read in the block's order, then those never read. "/*/" kind
    // markers and lines of blanks are no records.
    const std::vector<std::string_view>& Lost() const { return lost_; }
    // The records read, each with the record in its place.
    const storecheck::RecordsInPlace& InPlace() const { return *inPlace_; }

  private:
    // The records of the stored block that no record never read took up as it stood.
    std::string rest_;
    std::vector<std::string_view> lost_;
    std::optional<storecheck::RecordsInPlace> inPlace_;
};

}  // namespace korva
