#pragma once

#include "badinput/Harness.h"

// The four kinds of damage. Each damages a copy of the player's data before the game starts, and judges what only it
// can judge of what the game made of it; `Harness::Run` plays the case through and holds it to what all have in common.
namespace badinput {

class Harness::DamageTarget {
public:
    using Values = std::map<std::string, Json>;
    /// A topic and its payload.
    using Payload = std::pair<std::string, std::string>;

    explicit DamageTarget(Harness& harness) : _harness(harness) {}
    DamageTarget(const DamageTarget&) = delete;
    DamageTarget& operator=(const DamageTarget&) = delete;
    virtual ~DamageTarget() = default;

    /// Damages the copy in `game`'s data folder or options, and says how; `touched` gathers the keys whose values may
    /// rightly change.
    virtual std::string Damage(drive::Player& game, Mutator& mutator, std::set<std::string>& touched) = 0;

    /// Whether the game starts by restoring the player's cloud copy.
    virtual bool IsRestored() const { return false; }
    /// The level, counted from 0, that the player was moved to; 0 where the player was left alone.
    virtual int Position() const { return 0; }
    /// Whether the game, failing to start, refused the damage as it should: then it starts again without it.
    virtual bool IsRefused() const { return false; }
    /// Judges a level that could not be won. Says what failed, or nothing where the damage accounts for it; then the
    /// outcome says so, and `touched` gains what a level that stopped part of the way may have changed.
    virtual std::string JudgeUnwon(Outcome& outcome, std::set<std::string>& touched, const Values& won,
                                   const Values& abandoned) const;
    /// Whether the damage may change what a level earns, beside what it leaves alone.
    virtual bool MayEarnOtherwise() const { return false; }

    /// The payload that was published, if any: only one that asks for a later build may stop the game for an update.
    const Payload& Sent() const { return _sent; }
    /// Whether it is published during the level, rather than before the start.
    bool IsSentLater() const { return _isSentLater; }

protected:
    Harness& _harness;
    Payload _sent;
    bool _isSentLater = false;
};

/// A topic's payload, at start or during a level.
class Harness::RemoteTarget : public DamageTarget {
public:
    using DamageTarget::DamageTarget;
    std::string Damage(drive::Player& game, Mutator& mutator, std::set<std::string>& touched) override;
};

/// A saved entry, with a wrong type or a value out of range.
class Harness::VariableTarget : public DamageTarget {
public:
    using DamageTarget::DamageTarget;
    std::string Damage(drive::Player& game, Mutator& mutator, std::set<std::string>& touched) override;
};

/// A cloud document, restored by a forced sync.
class Harness::DocumentTarget : public DamageTarget {
public:
    using DamageTarget::DamageTarget;
    std::string Damage(drive::Player& game, Mutator& mutator, std::set<std::string>& touched) override;
    bool IsRestored() const override { return true; }
};

/// The next level's file, a rotating level with the player moved past the campaign, the first catalogue's lists, or
/// the second's with the level settings naming it at start or during a level. What the game did with a level it could
/// not play as it stands, it reports as counts (`LevelRepairCount`), which this reads.
class Harness::LevelTarget : public DamageTarget {
public:
    using DamageTarget::DamageTarget;
    std::string Damage(drive::Player& game, Mutator& mutator, std::set<std::string>& touched) override;
    int Position() const override { return _position; }
    bool IsRefused() const override;
    std::string JudgeUnwon(Outcome& outcome, std::set<std::string>& touched, const Values& won,
                           const Values& abandoned) const override;
    bool MayEarnOtherwise() const override { return true; }

private:
    std::string _path;
    int _position = 0;
    /// Whether the damaged file is read as a board of other pieces than it was made with.
    bool _isPuzzleChanged = false;
};

} // namespace badinput
