// By-name messages: a component class declares the methods that scene data, delayed calls and
// other objects may call by name ("PlayerArrive", "InitIsland", ...).
//
//   static void DeclareMessages(MessageTable& t) {
//       Base::DeclareMessages(t);                 // inherit the base class's messages
//       t.Add("PlayerArrive", &RobHouse::PlayerArrive);
//   }
//
// A receiver takes no parameter or one; a receiver without parameters accepts a message with
// an argument, and a missing argument gives the parameter its default value.
#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Component;

using MessageArg = std::any;

class MessageTable {
public:
    using Receiver = std::function<void(Component&, const MessageArg&)>;

    template <class T>
    void Add(std::string name, void (T::*method)()) {
        receivers_[std::move(name)] = [method](Component& c, const MessageArg&) {
            (static_cast<T&>(c).*method)();
        };
    }

    template <class T, class A>
    void Add(const std::string& name, void (T::*method)(A)) {
        using Value = std::remove_cvref_t<A>;
        receivers_[name] = [method, name](Component& c, const MessageArg& arg) {
            if (!arg.has_value()) return (static_cast<T&>(c).*method)(Value{});
            const Value* v = std::any_cast<Value>(&arg);
            if (!v) throw std::invalid_argument("message " + name + ": wrong argument type");
            (static_cast<T&>(c).*method)(*v);
        };
    }

    const Receiver* Find(std::string_view name) const {
        auto it = receivers_.find(std::string(name));
        return it == receivers_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Receiver> receivers_;
};

}  // namespace engine
