#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::push_boxes {

/// A table of states, each with its enter, exit, update and veto callbacks. A state may name the states that can
/// follow it; until it names one, any may. The boxes and the figure walk their steps on one each.
template <typename T>
class FiniteStateMachine {
public:
    /// Gets the state that was left.
    using OnEnter = std::function<void(T fromState)>;
    /// Gets the state about to be entered.
    using OnExit = std::function<void(T toState)>;
    using OnUpdate = std::function<void(T curState, float deltaTime)>;
    /// True lets the machine leave the current state for `toState`.
    using CheckSwitchEnable = std::function<bool(T toState)>;

    explicit FiniteStateMachine(std::string name = {}) : _name(std::move(name)) {}

    /// Seconds in the current state, summed from the updates.
    float stateTime() const { return _stateTime; }
    T curState() const { return _curState; }
    const std::string& name() const { return _name; }

    /// Empty callbacks do nothing, and an empty veto allows. A second registration of a state replaces the first,
    /// with the states that it allowed.
    void RegistState(T state, OnEnter onEnter = {}, OnExit onExit = {}, OnUpdate onUpdate = {},
                     CheckSwitchEnable checkSwitchEnable = {}) {
        StateController record{state};
        record.onEnter = onEnter ? std::move(onEnter) : [](T) {};
        record.onExit = onExit ? std::move(onExit) : [](T) {};
        record.onUpdate = onUpdate ? std::move(onUpdate) : [](T, float) {};
        record.checkSwitchEnable = checkSwitchEnable ? std::move(checkSwitchEnable) : [](T) { return true; };
        _stateDic.insert_or_assign(state, std::move(record));
    }

    /// Leaves the zero state current, without a callback, when `state` was current.
    void UnregistState(T state) {
        _stateDic.erase(state);
        if (state == _curState) _curState = T{};
    }

    void AddSwitchRole(T fromState, T toState) {
        const auto found = _stateDic.find(fromState);
        if (found == _stateDic.end()) return;
        if (!found->second.roleSwitch) found->second.roleSwitch.emplace();
        found->second.roleSwitch->insert(toState);
    }

    /// The allowed set stays when it becomes empty, so that nothing may follow.
    void RemoveSwitchRole(T fromState, T toState) {
        const auto found = _stateDic.find(fromState);
        if (found != _stateDic.end() && found->second.roleSwitch) found->second.roleSwitch->erase(toState);
    }

    /// Only the current state's allowed set and veto decide. Switching to the current state runs its exit and enter
    /// again. The current state must be registered.
    bool SwitchState(T toState) {
        const auto target = _stateDic.find(toState);
        if (target == _stateDic.end()) return false;
        // Copies, so that a callback may register states or switch again without pulling the record away.
        const StateController current = _stateDic.at(_curState);
        if (current.roleSwitch && !current.roleSwitch->contains(toState)) return false;
        const OnEnter enter = target->second.onEnter;
        if (!current.checkSwitchEnable(toState)) return false;
        current.onExit(toState);
        _stateTime = 0;
        _curState = toState;
        enter(current.state);
        return true;
    }

    void Update(float deltaTime) {
        _stateTime += deltaTime;
        const OnUpdate update = _stateDic.at(_curState).onUpdate;
        update(_curState, deltaTime);
    }

private:
    struct StateController {
        T state;
        OnEnter onEnter;
        OnExit onExit;
        OnUpdate onUpdate;
        CheckSwitchEnable checkSwitchEnable;
        /// None until a first allowed target is named: then only the named ones may follow.
        std::optional<std::set<T>> roleSwitch;
    };

    float _stateTime = 0;
    T _curState{};
    std::map<T, StateController> _stateDic;
    std::string _name;
};

/// Gathers objects with a whole-number key and hands them back ordered by it. Equal keys keep the order in which
/// they came when ascending, and the reverse of it when descending.
template <typename T>
class SortTool {
public:
    void AddItem(int sortId, T obj) { _itemList.push_back({sortId, std::move(obj)}); }

    std::vector<T> Sort(bool isDesc) const {
        // A stable sort, as the bubble sort of old gave; the list itself stays as it was filled.
        std::vector<std::pair<int, T>> sorted = _itemList;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> result;
        result.reserve(sorted.size());
        for (auto& item : sorted) result.push_back(item.second);
        if (isDesc) std::reverse(result.begin(), result.end());
        return result;
    }

private:
    std::vector<std::pair<int, T>> _itemList;
};

}  // namespace orvanta::push_boxes
