/*
 * Turns addresses into templates, texts and objects, read from loose files or from bundles.
 * Synchronous calls go straight to TemplateNow or TextNow; asynchronous ones are queued as steps
 * that a persistent routine tries once a frame, and these end in the same two functions. Parsed
 * templates are cached with a count of the asynchronous handles on them, and releasing the last
 * handle drops the entry. Clear moves a generation number on, so releases from before it no longer
 * touch the cache. A catalog has to be loaded first, as without entries no address resolves.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/ContentPath.h"
#include "engine/assets/LevelSource.h"
#include "engine/assets/LocalBundleProvider.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

using Step = std::function<bool(bool now)>;  // one attempt; true once the request has completed

// The queue owns both parts, so a pending operation lives on even when its handle is gone. The
// operation refers to its step weakly, which keeps the two from owning each other.
struct Job {
    std::shared_ptr<AssetOperation> op;
    std::shared_ptr<Step> step;
};

const char* KindText(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "an object template";
        case AssetKind::Scene:
            return "a scene";
        case AssetKind::Text:
            return "a text asset";
    }
    return "an asset";
}

// An address as it may be shown in a message: outside input, so cut short and without control
// characters that could forge log lines.
std::string Shown(std::string_view address) {
    std::string shown;
    // The cast keeps bytes of 0x80 and above, as in UTF-8 text, from counting as negative and so
    // as control characters.
    for (char c : address.substr(0, 64)) shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return address.size() > 64 ? shown + "..." : shown;
}

}  // namespace

// Held by shared pointer so that queued steps, release actions and the pump can keep weak
// references and find out when the catalog has gone.
struct AssetCatalog::Impl : std::enable_shared_from_this<Impl> {
    struct Cached {
        std::shared_ptr<const Template> value;
        std::shared_ptr<AssetBundle> bundle;  // the bundle it was read from, if any
        // Counts asynchronous handles; synchronous loads leave it alone, so an entry at 0 can
        // still be in the cache.
        int handles = 0;
    };

    std::string folder;
    std::map<std::string, CatalogEntry, std::less<>> entries;
    std::map<std::string, BundleLocation, std::less<>> bundles;
    std::shared_ptr<BundleProvider> provider = std::make_shared<LocalBundleProvider>();
    std::map<std::string, Cached, std::less<>> templates;
    // One request per bundle name, so loads of several assets from the same bundle share it.
    std::map<std::string, std::shared_ptr<BundleRequest>, std::less<>> requests;
    std::vector<Job> queue;
    std::vector<std::string> loading;  // addresses being read, innermost last (prefab cycles)
    // True while a pump routine exists, so that a second one is not started.
    bool pumpRunning = false;
    uint64_t generation = 0;  // moves on at Clear, so older handles leave the new cache alone

    // --- look-up ---

    const CatalogEntry* Entry(std::string_view address, std::string& error) const {
        if (!ContentPath::IsValidAddress(address)) {
            error = "refused address '" + Shown(address) + "': an address is letters, digits, '-' and '_'";
            return nullptr;
        }
        auto it = entries.find(address);
        if (it == entries.end()) {
            // The address has passed the character test by now, so it is printed as it stands.
            error = "unknown address '" + std::string(address) + "'";
            return nullptr;
        }
        return &it->second;
    }

    // Names the source for messages: the plain file, or the bundle's file and the asset joined by
    // a colon. A bundle the catalog does not list is shown by its name.
    std::string DisplayFile(const CatalogEntry& entry) const {
        if (!entry.inBundle()) return entry.file;
        auto it = bundles.find(entry.bundle);
        return (it != bundles.end() ? it->second.file : entry.bundle) + ":" + entry.asset;
    }

    // --- bundles ---

    std::shared_ptr<BundleRequest> StartBundle(const std::string& name, std::string& error) {
        auto known = requests.find(name);
        if (known != requests.end()) {
            const auto& request = known->second;
            // A request still under way is shared, and a finished one is reused as long as its
            // bundle is loaded.
            if (!request->isDone() || (request->succeeded() && request->bundle()->isLoaded())) return request;
            requests.erase(known);  // failed or unloaded since: ask again
        }
        auto location = bundles.find(name);
        if (location == bundles.end()) {
            error = "no bundle '" + name + "' in the catalog";
            return nullptr;
        }
        auto request = std::make_shared<BundleRequest>(location->second);
        // Recorded before the provider is called, so a load made from within Provide finds this
        // request and does not start another.
        requests[name] = request;
        provider->Provide(request);
        return request;
    }

    // The blocking form: it waits for the request, whoever started it.
    std::shared_ptr<AssetBundle> BundleNow(const std::string& name, std::string& error) {
        std::shared_ptr<BundleRequest> request = StartBundle(name, error);
        if (!request) return nullptr;
        request->WaitForCompletion();
        if (!request->succeeded()) {
            error = request->error();
            // A failed request is forgotten so that the next load tries again.
            requests.erase(name);
            return nullptr;
        }
        return request->bundle();
    }

    // --- reading ---

    bool ReadBytes(const CatalogEntry& entry, std::string& out, std::shared_ptr<AssetBundle>& from,
                   std::string& error) {
        // For a loose file `from` stays null, and the cached template then has no bundle whose
        // unloading could make it stale.
        if (!entry.inBundle()) {
            std::string path = ContentPath::Join(folder, entry.file);
            if (std::string why; !File::ReadAll(path, out, &why)) {
                error = "cannot be read: " + why;
                return false;
            }
            // A level in the authoring form, read unpacked: the packer's conversion, done here.
            if (!LevelSource::IsSourceFile(entry.file)) return true;
            std::string levelTemplate;
            if (!LevelSource::ToTemplate(out, levelTemplate, error)) return false;
            out = std::move(levelTemplate);
            return true;
        }
        from = BundleNow(entry.bundle, error);
        if (!from) return false;
        const std::string* bytes = from->Find(entry.asset);
        if (!bytes) {
            error = "no such asset in the bundle";
            return false;
        }
        // Copied, so the text survives an Unload of the bundle.
        out = *bytes;
        return true;
    }

    // May erase the entry it finds, so even a mere IsLoaded query can shrink the cache. The
    // returned pointer must not be kept across later cache changes.
    const Cached* CachedTemplate(std::string_view address) {
        auto it = templates.find(address);
        if (it == templates.end()) return nullptr;
        if (it->second.bundle && !it->second.bundle->isLoaded()) {
            templates.erase(it);  // its bundle was unloaded: read it again from a fresh one
            return nullptr;
        }
        return &it->second;
    }

    // Reads, parses and caches a template, calling itself through the prefab source for nested
    // ones. With `prefab` set a scene is refused, as it cannot be nested; without it both
    // templates and scenes are accepted.
    std::shared_ptr<const Template> TemplateNow(std::string_view address, TemplateError& error, bool prefab = false) {
        error = {};
        const CatalogEntry* entry = Entry(address, error.message);
        if (!entry) return nullptr;
        bool wanted = prefab ? entry->kind == AssetKind::Template : entry->kind != AssetKind::Text;
        if (!wanted) {
            error.message = "'" + entry->address + "' is " + KindText(entry->kind) + ", not " +
                            (prefab ? "an object template" : "a template");
            return nullptr;
        }
        if (const Cached* cached = CachedTemplate(address)) return cached->value;
        const std::string key = entry->address;
        const std::string file = DisplayFile(*entry);
        // An address still being parsed is not cached yet, so the look-up above cannot hide a
        // cycle. If a uses b and b uses a, the list holds a and b when a comes up again, and the
        // message reads "a -> b -> a".
        if (std::find(loading.begin(), loading.end(), key) != loading.end()) {
            std::string cycle;
            for (const std::string& a : loading) cycle += a + " -> ";
            error.message = "prefab cycle: " + cycle + key;
            return nullptr;
        }

        std::string text;
        std::shared_ptr<AssetBundle> bundle;
        if (!ReadBytes(*entry, text, bundle, error.message)) {
            error.file = file;
            return nullptr;
        }
        bool scene = entry->kind == AssetKind::Scene;
        loading.push_back(key);
        // Prefabs found during parsing come back here, while this address is still on the loading
        // list.
        TemplateLoader::PrefabSource prefabs = [this](const std::string& name, TemplateError& prefabError) {
            return TemplateNow(name, prefabError, true);
        };
        std::shared_ptr<const Template> loaded = scene ? TemplateLoader::ParseScene(text, file, key, prefabs, error)
                                                       : TemplateLoader::Parse(text, file, key, prefabs, error);
        // Taken off whether or not parsing gave a result, since a leftover entry would make the
        // next load of this address look like a cycle.
        loading.pop_back();
        if (!loaded) return nullptr;
        // Starts with no handles; an asynchronous load adds its own through Hold. Keeping the
        // bundle here lets CachedTemplate see that it was unloaded.
        templates[key] = Cached{loaded, bundle, 0};
        return loaded;
    }

    // Texts are not cached: each call reads the bytes again and returns a new object.
    std::shared_ptr<const TextAsset> TextNow(std::string_view address, std::string& error) {
        const CatalogEntry* entry = Entry(address, error);
        if (!entry) return nullptr;
        if (entry->kind != AssetKind::Text) {
            error = "'" + entry->address + "' is " + KindText(entry->kind) + ", not a text asset";
            return nullptr;
        }
        auto asset = std::make_shared<TextAsset>();
        asset->address = entry->address;
        asset->file = DisplayFile(*entry);
        std::shared_ptr<AssetBundle> bundle;
        if (!ReadBytes(*entry, asset->text, bundle, error)) {
            error = asset->file + ": " + error;
            return nullptr;
        }
        return asset;
    }

    void Hold(const std::string& address, int delta, uint64_t gen) {
        // A handle from before a Clear must not change the count of an entry made after it.
        if (gen != generation) return;
        auto it = templates.find(address);
        if (it == templates.end()) return;
        // An entry can be dropped and read again with a count of 0 while an older handle is still
        // out, so the release of that handle is kept from going below zero.
        it->second.handles = std::max(0, it->second.handles + delta);
        // Only the cache lets go here; a template someone still shares stays alive.
        if (it->second.handles == 0 && delta < 0) templates.erase(it);
    }

    // --- asynchronous requests ---

    void Enqueue(const std::shared_ptr<AssetOperation>& op, Step step) {
        // Without a running engine no frame would ever advance the queue, so the operation fails
        // at once and does not hang.
        if (!Engine::IsRunning()) {
            op->Fail("'" + Shown(op->address()) + "': asynchronous loads need a running engine");
            Log::Error("AssetCatalog: " + op->error());
            return;
        }
        auto shared = std::make_shared<Step>(std::move(step));
        std::weak_ptr<Step> weakStep = shared;
        // Lets the operation be finished without waiting for a frame. Once the queue has dropped
        // the step, the weak pointer is empty and the call does nothing.
        op->SetCompleteNow([weakStep] {
            if (auto s = weakStep.lock()) (*s)(true);
        });
        queue.push_back({op, shared});
        if (!pumpRunning) {
            // Set before the routine starts, so a request made meanwhile does not start a second
            // pump.
            pumpRunning = true;
            Engine::StartPersistentRoutine(Pump(weak_from_this()));
        }
    }

    // Clears the running flag when the pump's frame goes, also when the engine stops it.
    struct PumpGuard {
        std::weak_ptr<Impl> impl;
        ~PumpGuard() {
            if (auto i = impl.lock()) i->pumpRunning = false;
        }
    };

    static Routine Pump(std::weak_ptr<Impl> weak) {
        PumpGuard guard{weak};
        while (true) {
            // Waits first, so a request is not tried within the call that made it. That gives the
            // caller time to use the returned handle.
            co_await NextFrame();
            // The strong reference lasts for one turn of the loop and is gone before the next
            // wait, so the pump does not keep the catalog's data alive.
            auto impl = weak.lock();
            if (!impl || impl->queue.empty()) co_return;
            impl->Advance();
        }
    }

    void Advance() {
        // The jobs are taken out first, so a step that queues another request does not change the
        // vector being walked.
        std::vector<Job> jobs = std::move(queue);
        queue.clear();
        // Higher priority goes first and equal ones keep the order of their requests: priorities
        // 0, 5, 0 run as second, first, third.
        std::stable_sort(jobs.begin(), jobs.end(),
                         [](const Job& a, const Job& b) { return a.op->priority() > b.op->priority(); });
        std::vector<Job> waiting;
        for (Job& job : jobs) {
            // Stays true when the step throws, so the failed job is dropped and not tried again
            // each frame.
            bool finished = true;
            try {
                finished = (*job.step)(false);
            } catch (const std::exception& e) {
                Log::Exception("AssetCatalog: request for '" + job.op->address() + "' threw: " + e.what());
                job.op->Fail("the request threw: " + std::string(e.what()));
            }
            if (!finished) waiting.push_back(std::move(job));
        }
        // Requests made while advancing go after the ones still waiting.
        waiting.insert(waiting.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
        queue = std::move(waiting);
    }

    // A step that gets the template of `address` ready: waits (unless `now`) for its bundle,
    // then reads it. Returns the template, or null while waiting (done == false) or on failure.
    std::shared_ptr<const Template> TemplateStep(const std::string& address, bool now, bool& done,
                                                 std::shared_ptr<BundleRequest>& request, std::string& error) {
        done = true;
        // A cached template needs no bundle, and with `now` set TemplateNow does the waiting
        // itself.
        if (!now && !CachedTemplate(address)) {
            const CatalogEntry* entry = Entry(address, error);
            if (entry && entry->inBundle()) {
                // The request is kept in the caller's slot, so later frames poll the same one.
                // When none can be started, control falls through to TemplateNow, which fails and
                // supplies the full message.
                if (!request) request = StartBundle(entry->bundle, error);
                if (request && !request->isDone()) {
                    done = false;
                    return nullptr;
                }
            }
        }
        TemplateError templateError;
        auto loaded = TemplateNow(address, templateError);
        if (!loaded) error = templateError.ToString();
        return loaded;
    }

    void Fail(AssetOperation& op, const std::string& error) {
        Log::Error("AssetCatalog: " + error);
        op.Fail(error);
    }

    // One queued step of an asynchronous template operation: fails it when it was released or
    // the template cannot load. Returns the template once ready; otherwise null, with
    // `finished` telling whether the operation is over (failed) or still waits for its bundle.
    std::shared_ptr<const Template> OperationTemplateStep(AssetOperation& op, const std::string& address, bool now,
                                                          std::shared_ptr<BundleRequest>& request, bool& finished) {
        finished = true;
        // Nobody wants the result any more, so nothing is read, and the failure is not logged as
        // an error.
        if (op.released()) {
            op.Fail("released before it completed");
            return nullptr;
        }
        // Left unset because TemplateStep assigns it before doing anything else.
        bool done;
        std::string error;
        auto loaded = TemplateStep(address, now, done, request, error);
        if (!done) {
            finished = false;
            return nullptr;
        }
        if (!loaded) Fail(op, error);
        return loaded;
    }
};

AssetCatalog::AssetCatalog() : m_impl(std::make_shared<Impl>()) {}

// Fails what is still queued, so that pending operations do not stay unfinished.
AssetCatalog::~AssetCatalog() { Clear(); }

AssetCatalog& AssetCatalog::Main() {
    // Never destroyed: requests may still be pending when the program ends.
    static AssetCatalog* catalog = new AssetCatalog();
    return *catalog;
}

bool AssetCatalog::Load(const std::string& catalogFile) {
    std::string text;
    if (std::string why; !File::ReadAll(catalogFile, text, &why)) {
        Log::Error("AssetCatalog: " + catalogFile + " cannot be read: " + why);
        return false;
    }
    // Parsed into a local catalog, so a file that cannot be read or parsed leaves the current
    // catalog in use.
    CatalogFile catalog;
    std::string error;
    if (!CatalogFile::Parse(text, catalogFile, catalog, error)) {
        Log::Error("AssetCatalog: " + error);
        return false;
    }
    std::string folder = std::filesystem::path(catalogFile).parent_path().string();
    // A bare file name has an empty parent path, which stands for the current folder.
    Load(catalog, folder.empty() ? "." : folder);
    return true;
}

void AssetCatalog::Load(const CatalogFile& catalog, std::string contentFolder) {
    Clear();
    m_impl->folder = std::move(contentFolder);
    m_impl->entries = catalog.assets;
    m_impl->bundles = catalog.bundles;
    // Bundle paths are joined once here, because providers get just the location; loose files are
    // joined when they are read.
    for (auto& [name, bundle] : m_impl->bundles) bundle.path = ContentPath::Join(m_impl->folder, bundle.file);
}

void AssetCatalog::Clear() {
    Impl& impl = *m_impl;
    // From here on, releases by handles of the old generation are ignored by Hold.
    ++impl.generation;
    // The queue is emptied before any operation fails, so a request queued in response to a
    // failure goes into the new queue and is not lost.
    std::vector<Job> pending = std::move(impl.queue);
    impl.queue.clear();
    impl.entries.clear();
    impl.bundles.clear();
    impl.templates.clear();
    impl.requests.clear();
    // Done last, when the maps are empty, so code that reacts to a failure sees the cleared
    // catalog. The folder and the provider are kept.
    for (Job& job : pending) job.op->Fail("the catalog was cleared");
}

const std::string& AssetCatalog::contentFolder() const { return m_impl->folder; }

bool AssetCatalog::IsValidAddress(std::string_view address) { return ContentPath::IsValidAddress(address); }

const CatalogEntry* AssetCatalog::Find(std::string_view address) const {
    std::string ignored;
    return m_impl->Entry(address, ignored);
}

std::vector<std::string> AssetCatalog::Addresses() const {
    std::vector<std::string> all;
    for (const auto& [address, entry] : m_impl->entries) all.push_back(address);
    return all;
}

// Null brings back the local provider. Known requests are forgotten so that later loads ask the
// new one, while templates already cached stay.
void AssetCatalog::SetBundleProvider(std::shared_ptr<BundleProvider> provider) {
    m_impl->provider = provider ? std::move(provider) : std::make_shared<LocalBundleProvider>();
    m_impl->requests.clear();
}

BundleProvider& AssetCatalog::bundleProvider() const { return *m_impl->provider; }

// Takes no handle, so UnloadUnused may drop the entry; the returned pointer still keeps the
// template alive for the caller.
std::shared_ptr<const Template> AssetCatalog::LoadTemplate(std::string_view address, std::string* error) {
    TemplateError why;
    auto loaded = m_impl->TemplateNow(address, why);
    if (!loaded) Log::Error("AssetCatalog: " + why.ToString());
    if (error) *error = loaded ? std::string() : why.ToString();
    return loaded;
}

std::shared_ptr<const TextAsset> AssetCatalog::LoadText(std::string_view address, std::string* error) {
    std::string why;
    auto loaded = m_impl->TextNow(address, why);
    if (!loaded) Log::Error("AssetCatalog: " + why);
    if (error) *error = why;
    return loaded;
}

GameObject* AssetCatalog::Instantiate(std::string_view address, Transform* parent, std::string* error) {
    // Filled by loading or by building, whichever fails, so one message serves both.
    TemplateError why;
    GameObject* made = nullptr;
    if (auto loaded = m_impl->TemplateNow(address, why)) made = loaded->Instantiate(parent, &why);
    if (!made) Log::Error("AssetCatalog: " + why.ToString());
    if (error) *error = made ? std::string() : why.ToString();
    return made;
}

bool AssetCatalog::IsLoaded(std::string_view address) const { return m_impl->CachedTemplate(address) != nullptr; }

AssetHandle<Template> AssetCatalog::LoadTemplateAsync(std::string_view address, int priority) {
    auto op = std::make_shared<AssetOperation>(std::string(address), priority);
    std::weak_ptr<Impl> weak = m_impl;
    std::weak_ptr<AssetOperation> weakOp = op;
    uint64_t generation = m_impl->generation;
    std::string key(address);
    // A shared slot, because the step runs again in later frames and must find the bundle request
    // it made earlier.
    auto request = std::make_shared<std::shared_ptr<BundleRequest>>();
    // Shared by the step and the release action: a release gives back a count only if the step
    // took one.
    auto counted = std::make_shared<bool>(false);

    op->SetReleaseAction([weak, key, generation, counted] {
        auto impl = weak.lock();
        if (impl && *counted) impl->Hold(key, -1, generation);
    });
    m_impl->Enqueue(op, [weak, weakOp, key, request, counted](bool now) {
        auto impl = weak.lock();
        auto op = weakOp.lock();
        // An operation already finished by hand or failed by Clear is reported as over, so the
        // queue drops it.
        if (!impl || !op || op->isDone()) return true;
        bool finished;
        auto loaded = impl->OperationTemplateStep(*op, key, now, *request, finished);
        if (!loaded) return finished;
        // Counted before Succeed, so a release made in response to completion finds the count it
        // has to give back.
        impl->Hold(key, +1, impl->generation);
        *counted = true;
        op->templateResult = loaded;
        op->Succeed();
        return true;
    });
    return AssetHandle<Template>(op);
}

AssetHandle<TextAsset> AssetCatalog::LoadTextAsync(std::string_view address, int priority) {
    auto op = std::make_shared<AssetOperation>(std::string(address), priority);
    std::weak_ptr<Impl> weak = m_impl;
    std::weak_ptr<AssetOperation> weakOp = op;
    std::string key(address);
    // The step disregards its argument: it reads the whole text in one go, waiting for the bundle
    // if there is one. There is no count to give back, so no release action is set.
    m_impl->Enqueue(op, [weak, weakOp, key](bool) {
        auto impl = weak.lock();
        auto op = weakOp.lock();
        if (!impl || !op || op->isDone()) return true;
        if (op->released()) {
            op->Fail("released before it completed");
            return true;
        }
        std::string error;
        auto loaded = impl->TextNow(key, error);
        if (!loaded) {
            impl->Fail(*op, error);
            return true;
        }
        op->textResult = loaded;
        op->Succeed();
        return true;
    });
    return AssetHandle<TextAsset>(op);
}

AssetHandle<GameObject> AssetCatalog::InstantiateAsync(std::string_view address, Transform* parent, int priority) {
    auto op = std::make_shared<AssetOperation>(std::string(address), priority);
    std::weak_ptr<Impl> weak = m_impl;
    std::weak_ptr<AssetOperation> weakOp = op;
    uint64_t generation = m_impl->generation;
    std::string key(address);
    Ref<Transform> parentRef(parent);
    // Tells a request without a parent from one whose parent was destroyed while it waited; the
    // reference alone is null in both cases.
    bool hasParent = parent != nullptr;
    auto request = std::make_shared<std::shared_ptr<BundleRequest>>();
    auto counted = std::make_shared<bool>(false);

    op->SetReleaseAction([weak, weakOp, key, generation, counted] {
        // Releasing the handle also destroys the object it made, and then gives up its hold on the
        // template.
        if (auto op = weakOp.lock()) Destroy(op->instanceResult.Get());
        auto impl = weak.lock();
        if (impl && *counted) impl->Hold(key, -1, generation);
    });
    m_impl->Enqueue(op, [weak, weakOp, key, parentRef, hasParent, request, counted](bool now) {
        auto impl = weak.lock();
        auto op = weakOp.lock();
        if (!impl || !op || op->isDone()) return true;
        bool finished;
        auto loaded = impl->OperationTemplateStep(*op, key, now, *request, finished);
        if (!loaded) return finished;
        // The template step accepts scenes too, so they have to be refused here before anything is
        // built.
        if (loaded->isScene()) {
            impl->Fail(*op, "'" + key + "' is a scene; scenes are loaded with SceneLoader");
            return true;
        }
        if (hasParent && !parentRef) {
            impl->Fail(*op, "'" + key + "': the parent was destroyed before the object was made");
            return true;
        }
        TemplateError buildError;
        GameObject* made = loaded->Instantiate(parentRef.Get(), &buildError);
        if (!made) {
            impl->Fail(*op, buildError.ToString());
            return true;
        }
        impl->Hold(key, +1, impl->generation);
        *counted = true;
        // Stored before Succeed, so whoever is told of the completion already finds the object.
        op->instanceResult = made;
        op->Succeed();
        return true;
    });
    return AssetHandle<GameObject>(op);
}

void AssetCatalog::UnloadUnused() {
    // Templates loaded synchronously have no handles and go as well, even while objects made from
    // them exist; a later load reads them again.
    std::erase_if(m_impl->templates, [](const auto& entry) { return entry.second.handles == 0; });
}

// Includes templates whose bundle was unloaded, until a look-up drops them.
size_t AssetCatalog::cachedCount() const { return m_impl->templates.size(); }

}  // namespace engine
