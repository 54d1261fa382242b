// The event table and the checks whose messages tell a programmer which listener broke the
// one-type-per-code rule.
#include "core/event_center.h"

#include <map>
#include <stdexcept>
#include <string_view>

namespace {

// Keeps one process-wide table from event code to slot and supplies the untemplated half of the
// event bus. The templates in the header find or add a slot, pass it to the checks here, and only
// then cast its untyped callback back to the concrete type. A failed check throws before the slot
// is touched. The table is built on first use, so it exists for whichever caller comes first.
std::map<EventType, EventCenter::Slot>& Table() {
    static std::map<EventType, EventCenter::Slot> table;
    return table;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Continuing after the inserted text keeps a replacement that contains the search text
        // from being matched again.
        at += to.size();
    }
}

std::string Code(EventType eventType) {
    return std::string(NameOf(eventType));
}

}  // namespace

std::string ReadableTypeName(std::string demangled) {
    // libstdc++ and clang's libc++ (the web build's) each name the library's namespace their way.
    ReplaceAll(demangled, "std::__cxx11::", "std::");
    ReplaceAll(demangled, "std::__2::", "std::");
    // This must come before the string replacement, whose pattern closes with ">>" and would miss
    // a name spelled "> >". The namespace replacements come earlier for the same reason.
    ReplaceAll(demangled, " >", ">");
    ReplaceAll(demangled, "std::basic_string<char, std::char_traits<char>, std::allocator<char>>",
               "std::string");
    return demangled;
}

bool EventCenter::HasEntry(EventType eventType) {
    return Table().count(eventType) > 0;
}

void EventCenter::Clear() {
    Table().clear();
}

EventCenter::Slot* EventCenter::Find(EventType eventType) {
    auto it = Table().find(eventType);
    return it == Table().end() ? nullptr : &it->second;
}

EventCenter::Slot& EventCenter::FindOrAdd(EventType eventType) {
    // A new slot starts without type or callback, and stays so if the listener being added is
    // empty.
    return Table()[eventType];
}

void EventCenter::Erase(EventType eventType) {
    Table().erase(eventType);
}

void EventCenter::OnListenerAdding(EventType eventType, const Slot& slot,
                                   const std::type_info& type, const std::string& typeName) {
    // The type is set only together with a callback, so testing the callback first avoids
    // dereferencing a null type.
    if (slot.callBack && *slot.type != type) {
        throw std::runtime_error("尝试为事件" + Code(eventType) +
                                 "添加不同类型的委托，当前事件所对应的委托是" + slot.typeName +
                                 "，要添加的委托类型为" + typeName);
    }
}

void EventCenter::OnListenerRemoving(EventType eventType, const Slot* slot,
                                     const std::type_info& type, const std::string& typeName) {
    if (!slot) throw std::runtime_error("移除监听错误：没有事件码" + Code(eventType));
    if (!slot->callBack) {
        throw std::runtime_error("移除监听错误：事件" + Code(eventType) + "没有对应的委托");
    }
    if (*slot->type != type) {
        throw std::runtime_error("移除监听错误：尝试为事件" + Code(eventType) +
                                 "移除不同类型的委托，当前委托类型为" + slot->typeName +
                                 "，要移除的委托类型为" + typeName);
    }
}

void EventCenter::OnListenerRemoved(EventType eventType, const Slot& slot) {
    // Erasing destroys the slot this reference points to, so neither this method nor its caller
    // may use it afterwards.
    if (!slot.callBack) Erase(eventType);
}

void EventCenter::RaiseBroadcastError(EventType eventType) {
    throw std::runtime_error("广播事件错误：事件" + Code(eventType) + "对应委托具有不同的类型");
}
