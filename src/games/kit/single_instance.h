#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace orvanta::kit {

/// The readable name of a type, as the compiler spells it.
inline std::string TypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : type.name();
}

/// A scene component of which one instance serves at a time: the live one, else the first shown in the world, else
/// one made on an object of its own. One that has gone with its scene counts as none.
template <class T>
class SingletonBase : public Component {
public:
    static T& Instance() {
        if (ins_) return *ins_;
        if (T* found = World::Find<T>()) return *(ins_ = *found);
        ins_ = Node::Create("(MiniKit_)" + TypeName(typeid(T)) + "(_Singleton)").template Add<T>();
        Log::Warning("创建全局单例游戏物体成功！");
        return *ins_;
    }

private:
    static inline Ref<T> ins_;
};

/// Plays a game's background music on the audio source of its own object, once.
class MainAudio : public SingletonBase<MainAudio> {
public:
    /// Nothing when it has played already, when its object has no audio source, or when the source has a clip of
    /// its own; otherwise the clip loops on that source at the source's volume.
    void PlayMusic(const std::string& audioClip) {
        if (thisAS) return;
        thisAS = node().TryGet<AudioSource>();
        if (!thisAS || thisAS->clip) return;
        thisAS->PlayLoop(Asset<AudioClip>(audioClip));
    }

private:
    Ref<AudioSource> thisAS;
};

}  // namespace orvanta::kit
