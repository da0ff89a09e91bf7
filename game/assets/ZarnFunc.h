#pragma once
// A bound value: a constant, or read by name from a member of another component each time it
// is fetched. Components expose members by name through BoundMembers::Register; the
// configuration names the component and the member (method, field or property).
//
//   BoundMembers::Register<Enemy, float>("speed", MethodType::Field, [](const Enemy& e) { return e.speed; });
//   ZarnFuncFloat speed(3.f);  speed.objectRef = enemyObject; speed.functionOwner = enemy;
//   speed.funcName = "speed";  speed.methodType = MethodType::Field;  float v = speed.Fetch();
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace tl {

enum class MethodType : int { Method = 0, Field = 1, Property = 2 };

class BoundMembers {
public:
    template <typename T> using Getter = std::function<T(const Component&)>;

    // Registers a named member of component type C that yields a T.
    template <typename C, typename T>
    static void Register(const std::string& name, MethodType kind, std::function<T(const C&)> read) {
        Table()[Key{std::type_index(typeid(C)), name, kind}] =
            Getter<T>([read](const Component& c) { return read(static_cast<const C&>(c)); });
    }
    // The getter of that member on the component's own type, or null.
    template <typename T>
    static const Getter<T>* Find(const Component& owner, const std::string& name, MethodType kind) {
        auto it = Table().find(Key{std::type_index(typeid(owner)), name, kind});
        if (it == Table().end()) return nullptr;
        return std::any_cast<Getter<T>>(&it->second);
    }

private:
    struct Key {
        std::type_index type;
        std::string name;
        MethodType kind;
        bool operator<(const Key& o) const {
            if (type != o.type) return type < o.type;
            if (name != o.name) return name < o.name;
            return kind < o.kind;
        }
    };
    static std::map<Key, std::any>& Table() {
        static std::map<Key, std::any> table;
        return table;
    }
};

template <typename T>
class ZarnFunc {
public:
    T _value{};
    Ref<GameObject> objectRef;        ///< none: the value is a constant
    Ref<Component> functionOwner;
    std::string funcName;
    MethodType methodType = MethodType::Field;

    ZarnFunc() = default;
    explicit ZarnFunc(T defaultValue) : _value(std::move(defaultValue)) {}

    const T& value() const { return _value; }

    T Fetch() {
        if (!Engine::Current()) {
            Log::Error("ZarnFunc.Fetch outside a running game: " + funcName);
            return _value;
        }
        if (!objectRef) return _value;
        const int kind = static_cast<int>(methodType);
        if (kind < 0 || kind > 2) return _value;
        Component* owner = functionOwner.get();
        if (!owner) {
            Log::Error("ZarnFunc has no component to read " + funcName + " from");
            return _value;
        }
        if (lookedUpOn_ != owner || lookedUpName_ != funcName || lookedUpKind_ != methodType) {
            getter_ = BoundMembers::Find<T>(*owner, funcName, methodType);
            lookedUpOn_ = owner;
            lookedUpName_ = funcName;
            lookedUpKind_ = methodType;
            // The configuration must name an existing member of the value's type; a miss is
            // told once per binding (a state fetches every step) and the constant stays.
            if (!getter_)
                Log::Error("ZarnFunc: no member named " + funcName + " on " + owner->gameObject()->name());
        }
        if (!getter_) return _value;
        _value = (*getter_)(*owner);
        return _value;
    }

private:
    const BoundMembers::Getter<T>* getter_ = nullptr;  // the member handle, looked up once
    const Component* lookedUpOn_ = nullptr;
    std::string lookedUpName_;
    MethodType lookedUpKind_ = MethodType::Field;
};

struct ZarnFuncInt : ZarnFunc<int> { explicit ZarnFuncInt(int v = 0) : ZarnFunc<int>(v) {} };
struct ZarnFuncFloat : ZarnFunc<float> { explicit ZarnFuncFloat(float v = 0) : ZarnFunc<float>(v) {} };
struct ZarnFuncString : ZarnFunc<std::string> { explicit ZarnFuncString(std::string v = {}) : ZarnFunc<std::string>(std::move(v)) {} };
struct ZarnFuncVector2 : ZarnFunc<Vec2> { explicit ZarnFuncVector2(Vec2 v = {}) : ZarnFunc<Vec2>(v) {} };
struct ZarnFuncVector3 : ZarnFunc<Vec3> { explicit ZarnFuncVector3(Vec3 v = {}) : ZarnFunc<Vec3>(v) {} };
struct ZarnFuncColor : ZarnFunc<Color> { explicit ZarnFuncColor(Color v = Color::White()) : ZarnFunc<Color>(v) {} };

}  // namespace tl
