/*
 * Finds the two rating rows around a discharge and interpolates between them, reading further rows
 * only when needed. Start must succeed first, since Place and ValueAt use row k_ and the one
 * before it. ValueAt works on the rows where the last Place stopped, and the next Place searches
 * on from there.
 */
#include "graphs/RatingWalk.h"

#include "graphs/GraphCurves.h"

namespace korva::graphs {

bool RatingWalk::AddRow(const std::string& line) {
    if (discharge_.size() >= kStoredPoints) return false;
    const auto q = Single(TolerantAt(line, 14, 24));
    const auto v = Single(TolerantAt(line, from_, to_));
    if (!q || !v) return false;
    discharge_.push_back(*q);
    value_.push_back(*v);
    return true;
}

bool RatingWalk::Start() {
    for (int r = 0; r < 2; ++r) {
        const std::string* line = in_.Next();
        if (!line || !AddRow(*line)) return false;
    }
    return true;
}

bool RatingWalk::Place(double q) {
    for (;;) {
        if (discharge_[k_] <= q) {
            if (k_ + 1 < discharge_.size()) {
                ++k_;
                continue;
            }
            // A discharge past the last row is accepted, and ValueAt extends the last segment:
            // rows (10, 1) and (20, 2) give 3 at 30.
            if (in_.AtEnd() || ended_) return true;
            const std::string* line = in_.Next();
            if (TolerantAt(*line, 1, 1) != 4) {
                ended_ = true;
                continue;
            }
            if (!AddRow(*line)) return false;
            k_ = discharge_.size() - 1;
            if (discharge_[k_] < discharge_[k_ - 1]) falling_.emplace_back(discharge_[k_], discharge_[k_ - 1]);
        } else if (q < discharge_[k_ - 1]) {
            // Below the first row there is nothing to place it from.
            if (k_ == 1) return false;
            --k_;
        } else {
            return true;
        }
    }
}

std::optional<double> RatingWalk::ValueAt(double q) const {
    const double span = discharge_[k_] - discharge_[k_ - 1];
    // Two rows of equal discharge have no slope between them.
    if (span == 0) return std::nullopt;
    return Single(value_[k_ - 1] + (value_[k_] - value_[k_ - 1]) * (q - discharge_[k_ - 1]) / span);
}

}  // namespace korva::graphs
