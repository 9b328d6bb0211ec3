#pragma once

#include <cstdint>

#include "host/system.h"

// An object with Journaled members. Undo and redo exchange their states between these two calls: all owners get the
// first before any state changes and the second after all have, so that they can mend indexes and caches.
class JournalOwner : public virtual ZAXBaseUnknown {
 public:
  virtual void BeforeRestore() {}
  virtual void AfterRestore() {}

  // Tells apart the states of its Journaled members taken together: it is the same again whenever each of them is as
  // it was, for instance after an undo, and another after any edit, but by a chance of one in 2^64. What only shows
  // and whether the owner exists are not part of it.
  std::uint64_t Stamp() const { return _stamp; }

 private:
  template <class State>
  friend class Journaled;

  // One of its records goes from one stamp to another.
  void Restamp(std::uint64_t from, std::uint64_t to);

  std::uint64_t _bornIn = 0;  // The epoch in which it came into being.
  std::uint64_t _stamp = 0;   // a sum with a term for the stamp of each record
};

// The former states of the records that changed since the last finished undo step.
class Journal {
 public:
  class Change {
   public:
    Change(JournalOwner& owner, const void* record) : record(record), _owner(owner) { _owner.AddRef(); }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;
    virtual ~Change() { _owner.Release(); }
    // Swaps the kept state with the record's.
    virtual void Exchange() = 0;
    // Whether the record is as it was.
    virtual bool IsVoid() const = 0;
    // Whether the record says that its owner did not exist, and does not now.
    virtual bool IsOfAbsentOwner() const = 0;
    // It is void and leaves the journal: the record takes back the stamp of the state that it is in again.
    virtual void Drop() {}

    // It keeps its owner alive.
    JournalOwner& Owner() const { return _owner; }

    const void* const record;

   private:
    // Not a handle, which takes twice the room: there is a change for each feature that a step makes.
    JournalOwner& _owner;
  };
  using Changes = std::vector<std::unique_ptr<Change>>;
  using Mark = std::size_t;

  static Journal& Get();

  // A state of the model that can be gone back to.
  Mark SetMark();
  // Leaves one change for each record that differs from what it was at the mark; later marks are void then.
  void Compact(Mark since);
  bool HasChanges(Mark since) const;
  Mark Size() const { return _changes.size(); }
  // Takes the changes since the mark out of the journal; the model stays as it is.
  Changes Take(Mark since);
  void Append(Changes changes);

  // Undoes taken changes, or redoes undone ones.
  void Exchange(const Changes& changes);
  // Takes the model back to the mark for good. Where there is much to undo, it goes back a long epoch at a time, the
  // newest first, so that each needs room only for its own undo, and what it gives back makes room for the next: a
  // command that has used up the memory can still be taken back.
  void RollBack(Mark to);
  bool IsRestoring() const { return _restoring; }
  // After every undo and redo.
  ZAXEvent<> restored;

 private:
  template <class State>
  friend class Journaled;

  // What each change since the mark is to a step that ends now.
  enum class Standing : std::uint8_t {
    Counts,
    Void,      // the first of its record, which is as it was
    Repeated,  // not the first of its record
    Absent,    // of an owner that did not exist before and does not now
  };
  std::vector<Standing> Standings(Mark since) const;
  void NewEpoch() {
    ++_epoch;
    _epochStart = _changes.size();
  }
  // Before a change is kept: an epoch that has grown long ends here.
  void EndLongEpoch() {
    if (_changes.size() - _epochStart < kLongestEpoch) return;
    NewEpoch();
    _longEpochEnds.push_back(_epochStart);
  }

  // No longer than is worth a rollback of its own.
  static constexpr std::size_t kLongestEpoch = std::size_t{1} << 16;

  Changes _changes;
  std::vector<Mark> _longEpochEnds;  // rising, each within the changes
  std::uint64_t _epoch = 1;          // A record is kept once in an epoch.
  Mark _epochStart = 0;              // From here on, each change is of another record.
  std::uint64_t _stamps = 0;         // The last stamp given to a record.
  bool _restoring = false;
};

// A value that takes part in undo. State is copyable and has operator==. If it has a member `exists`, an owner that
// neither existed before a step nor does after it counts as unchanged in all its records: construct it as absent, then
// Edit it into being. Undo only takes such a newborn away, so the journal keeps no more of it than that it was absent,
// and nothing of what its other records are given in the same epoch.
// Each edit gives the record a new stamp, which goes with the state wherever undo and redo take it, so that a state
// comes back with the stamp that it had.
template <class State>
class Journaled {
 public:
  Journaled() = default;
  explicit Journaled(State state) : _state(std::move(state)) {}
  Journaled(const Journaled&) = delete;

  const State& operator*() const { return _state; }
  const State* operator->() const { return &_state; }

  State& Edit(JournalOwner& owner) {
    Journal& journal = Journal::Get();
    Keep(owner, journal);
    const std::uint64_t stamp = ++journal._stamps;
    owner.Restamp(std::exchange(_stamp, stamp), stamp);
    return _state;
  }
  // An edit of what only shows, such as a name or a colour, which leaves the stamp as it is.
  State& EditLook(JournalOwner& owner) {
    Keep(owner, Journal::Get());
    return _state;
  }

 private:
  void Keep(JournalOwner& owner, Journal& journal) {
    if (_epoch == journal._epoch || journal._restoring) return;
    if (owner._bornIn == journal._epoch) {
      _epoch = journal._epoch;
      return;
    }
    journal.EndLongEpoch();
    _epoch = journal._epoch;
    if constexpr (requires { _state.exists; }) {
      if (!_state.exists) {
        owner._bornIn = _epoch;
        journal._changes.push_back(std::make_unique<Birth>(owner, _state));
        return;
      }
    }
    journal._changes.push_back(std::make_unique<Kept>(owner, *this));
  }

  class Kept : public Journal::Change {
   public:
    Kept(JournalOwner& owner, Journaled& live)
        : Change(owner, &live._state), _live(live), _kept(live._state), _keptStamp(live._stamp) {}
    void Exchange() override {
      std::swap(_live._state, _kept);
      Owner().Restamp(_live._stamp, _keptStamp);
      std::swap(_live._stamp, _keptStamp);
    }
    bool IsVoid() const override { return _live._state == _kept; }
    void Drop() override {
      Owner().Restamp(_live._stamp, _keptStamp);
      _live._stamp = _keptStamp;
    }
    bool IsOfAbsentOwner() const override {
      if constexpr (requires { _kept.exists; }) return !_live._state.exists && !_kept.exists;
      return false;
    }

   private:
    Journaled& _live;
    State _kept;
    std::uint64_t _keptStamp;
  };

  // Of a record that comes into being: only whether it exists changes hands, the rest stays as it was last.
  // There is one for every feature that a step makes, so it keeps nothing that it can tell otherwise: in the journal it
  // holds the state before the step, in which its owner did not exist, and undo and redo find the owner as the step
  // left it, so an exchange turns the one state into the other.
  class Birth : public Journal::Change {
   public:
    Birth(JournalOwner& owner, State& live) : Change(owner, &live) {}
    void Exchange() override { Live().exists = !Live().exists; }
    bool IsVoid() const override { return !Live().exists; }
    bool IsOfAbsentOwner() const override { return !Live().exists; }

   private:
    State& Live() const { return *static_cast<State*>(const_cast<void*>(record)); }
  };

  State _state{};
  std::uint64_t _epoch = 0;
  std::uint64_t _stamp = 0;  // none before the first edit
};
