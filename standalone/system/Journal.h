#pragma once

#include <cstdint>

#include "host/system.h"

// An object with Journaled members. Undo and redo exchange their states between these two calls: all owners get the
// first before any state changes and the second after all have, so that they can mend indexes and caches.
class JournalOwner : public virtual ZAXBaseUnknown {
 public:
  virtual void BeforeRestore() {}
  virtual void AfterRestore() {}

 private:
  template <class State>
  friend class Journaled;

  std::uint64_t _bornIn = 0;  // The epoch in which it came into being.
};

// The former states of the records that changed since the last finished undo step.
class Journal {
 public:
  class Change {
   public:
    Change(JournalOwner& owner, const void* record) : owner(&owner), record(record) {}
    virtual ~Change() = default;
    // Swaps the kept state with the record's.
    virtual void Exchange() = 0;
    // Whether the record is as it was.
    virtual bool IsVoid() const = 0;
    // Whether the record says that its owner did not exist, and does not now.
    virtual bool IsOfAbsentOwner() const = 0;

    const Handle<JournalOwner> owner;
    const void* const record;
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
  bool IsRestoring() const { return _restoring; }
  // After every undo and redo.
  ZAXEvent<> restored;

 private:
  template <class State>
  friend class Journaled;

  // The places of the changes that count since the mark.
  std::vector<Mark> NetChanges(Mark since) const;

  Changes _changes;
  std::uint64_t _epoch = 1;  // A record is kept once in an epoch.
  bool _restoring = false;
};

// A value that takes part in undo. State is copyable and has operator==. If it has a member `exists`, an owner that
// neither existed before a step nor does after it counts as unchanged in all its records: construct it as absent, then
// Edit it into being. Undo only takes such a newborn away, so the journal keeps no more of it than that it was absent,
// and nothing of what its other records are given in the same epoch.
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
    if (_epoch == journal._epoch || journal._restoring) return _state;
    _epoch = journal._epoch;
    if (owner._bornIn == _epoch) return _state;
    if constexpr (requires { _state.exists; }) {
      if (!_state.exists) {
        owner._bornIn = _epoch;
        journal._changes.push_back(std::make_unique<Birth>(owner, _state));
        return _state;
      }
    }
    journal._changes.push_back(std::make_unique<Kept>(owner, _state));
    return _state;
  }

 private:
  class Kept : public Journal::Change {
   public:
    Kept(JournalOwner& owner, State& live) : Change(owner, &live), _live(live), _kept(live) {}
    void Exchange() override { std::swap(_live, _kept); }
    bool IsVoid() const override { return _live == _kept; }
    bool IsOfAbsentOwner() const override {
      if constexpr (requires { _live.exists; }) return !_live.exists && !_kept.exists;
      return false;
    }

   private:
    State& _live;
    State _kept;
  };

  // Of a record that comes into being: only whether it exists changes hands, the rest stays as it was last.
  class Birth : public Journal::Change {
   public:
    Birth(JournalOwner& owner, State& live) : Change(owner, &live), _live(live) {}
    void Exchange() override { std::swap(_live.exists, _keptExists); }
    bool IsVoid() const override { return _live.exists == _keptExists; }
    bool IsOfAbsentOwner() const override { return !_live.exists && !_keptExists; }

   private:
    State& _live;
    bool _keptExists = false;
  };

  State _state{};
  std::uint64_t _epoch = 0;
};
