/*
 * Turns each load by address into a closure that waits in one engine-wide queue and runs in the
 * Completions phase of a later frame. The public functions build the work with InstanceLoad or
 * SpriteLoad, and Start wraps it with the way its result is handed over, a callback or a Pending.
 * Templates are looked up only when the work runs, so one registered after the request still
 * counts if it is there by then.
 */
#include "platform/assets/Addressables.h"

#include <deque>
#include <map>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Marks the root of an object that was made by address.
class AddressedInstance final : public Component {};

class Catalogue final : public System {
public:
    void Register(std::string address, Template recipe) { templates[std::move(address)] = std::move(recipe); }

    SceneObject* Make(const std::string& address, SceneObject* parent) const {
        const auto found = templates.find(address);
        if (found == templates.end()) {
            Log::Error(fmt::format("There is no template at the address {}", address));
            return nullptr;
        }
        SceneObject* instance = nullptr;
        Log::Guarded([&] { instance = &found->second.Instantiate(parent); });
        // The object may have been made and already destroyed again by this point, which counts as
        // a failed load.
        if (!instance || !instance->Alive()) return nullptr;
        instance->Add<AddressedInstance>();
        return instance;
    }

    void Enqueue(std::function<void()> finish) { loads.push_back({Time::Frame(), std::move(finish)}); }

    void Run(Phase phase) override {
        // Frame numbers do not fall along the queue, so the loop can stop at the first load that
        // is too new. One asked for in frame 7 runs in frame 8 at the earliest, and one that its
        // callback then asks for waits for frame 9, so the loop ends.
        while (phase == Phase::Completions && !loads.empty() && loads.front().frame < Time::Frame()) {
            // The entry leaves the queue only after it has run. Loads added meanwhile do not
            // disturb it, as push_back on a deque keeps references valid.
            Log::Guarded(loads.front().finish);
            loads.pop_front();
        }
    }

private:
    struct Load {
        std::uint64_t frame;
        std::function<void()> finish;
    };

    std::map<std::string, Template> templates;
    std::deque<Load> loads;
};

auto InstanceLoad(std::string address, SceneObject* parent) {
    // A destroyed parent and no parent both read as null later, so hasParent records which it was.
    // Without it, an object meant for a lost parent would appear at the top of the scene.
    return [address = std::move(address), hasParent = parent != nullptr, parent = Ref<SceneObject>(parent)] {
        return hasParent && !parent ? nullptr : Engine::Get<Catalogue>().Make(address, parent.Get());
    };
}

auto SpriteLoad(std::string address) {
    return [address = std::move(address)] { return Sprite::TryLoad(address); };
}

template <class Load, class Result>
void Start(Load load, Callback<Result> done) {
    Engine::Get<Catalogue>().Enqueue([load = std::move(load), done = std::move(done)] {
        // The load itself sits inside the test, so nothing is made when there is nobody to receive
        // it.
        if (done) done(load());
    });
}

template <class Result, class Load>
Pending<Result> Start(Load load) {
    Pending<Result> pending;
    Engine::Get<Catalogue>().Enqueue([load = std::move(load), outlet = pending.GetOutlet()] {
        // The outlet does not keep the result alive. Once the caller has dropped its Pending, lock
        // gives null and the load is skipped.
        if (const auto result = outlet.lock()) result->emplace(load());
    });
    return pending;
}

}  // namespace

namespace Addressables {

void Register(std::string address, Template recipe) {
    Engine::Get<Catalogue>().Register(std::move(address), std::move(recipe));
}

void Instantiate(std::string address, SceneObject* parent, Callback<SceneObject*> done) {
    Start(InstanceLoad(std::move(address), parent), std::move(done));
}

Pending<Ref<SceneObject>> Instantiate(std::string address, SceneObject* parent) {
    return Start<Ref<SceneObject>>(InstanceLoad(std::move(address), parent));
}

bool ReleaseInstance(SceneObject& instance) {
    if (!instance.Get<AddressedInstance>()) return false;
    instance.Destroy();
    return true;
}

void LoadSprite(std::string address, Callback<const Sprite*> done) {
    Start(SpriteLoad(std::move(address)), std::move(done));
}

Pending<const Sprite*> LoadSprite(std::string address) { return Start<const Sprite*>(SpriteLoad(std::move(address))); }

}  // namespace Addressables
