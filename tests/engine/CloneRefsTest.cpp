// Cloning points the references a clone's components copied at the clone's own parts when they
// named a part of the cloned subtree, and keeps every other reference, without the components
// listing their references anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace tv {
namespace {

class Marker : public ComponentT<Marker> {};

class Pointer : public ComponentT<Pointer> {
public:
    ObjRef target;
};

// References of every shape a component keeps them in, and no code about cloning.
class Parts : public ComponentT<Parts> {
public:
    ObjRef object;
    Ref<Marker> marker;
    std::vector<ObjRef> objects;
    std::map<std::string, Ref<Marker>> markers;
    std::function<GameObject*()> callback;  // a listener that captured a reference
};

// Copies its references through temporaries into a vector that regrows, and forgets the
// template's storage: what a hand-written copy constructor may do.
class Regrowing : public ComponentT<Regrowing> {
public:
    std::vector<ObjRef> objects;
    Regrowing() = default;
    Regrowing(const Regrowing& o) : ComponentT(o) {
        for (const ObjRef& r : o.objects) {
            const ObjRef temporary = r;
            objects.push_back(temporary);
        }
        objects.shrink_to_fit();
        ObjRef assignedLater;
        assignedLater = o.objects.empty() ? ObjRef{} : o.objects.front();
        objects.insert(objects.begin(), assignedLater);
    }
};

// Clones a side template of its own while it is being copied.
class Spawner : public ComponentT<Spawner> {
public:
    ObjRef sideTemplate, sideHolder, own;
    ObjRef spawned;
    Spawner() = default;
    Spawner(const Spawner& o) : ComponentT(o), sideTemplate(o.sideTemplate), own(o.own) {
        if (GameObject* t = o.sideTemplate.Get())
            spawned = t->GetWorld().Instantiate(t, o.sideHolder.Get());
    }
};

class CloneRefsTest : public ::testing::Test {
protected:
    void SetUp() override { World::SetCurrent(&world); }
    void TearDown() override { World::SetCurrent(nullptr); }

    // A template "Cell" with parts A and B/C, each with a Marker, and Parts on the root that
    // names parts, the root itself, an object outside, a destroyed object and nothing.
    GameObject* MakeCell() {
        GameObject* cell = world.Create("Cell");
        GameObject* a = world.Create("A", cell);
        GameObject* b = world.Create("B", cell);
        GameObject* c = world.Create("C", b);
        for (GameObject* o : {a, b, c}) o->AddComponent<Marker>();
        GameObject* gone = world.Create("Gone");
        auto* p = cell->AddComponent<Parts>();
        p->object = a;
        p->marker = c->GetComponent<Marker>();
        p->objects = {cell, b, outside, nullptr, c, gone};
        p->markers = {
            {"b", b->GetComponent<Marker>()}, {"outside", outsideMarker}, {"none", Ref<Marker>{}}};
        ObjRef captured(c);
        p->callback = [captured] { return captured.Get(); };
        world.DestroyImmediate(gone);
        return cell;
    }

    // Every reference of a clone's Parts against what it must name: the clone's own part for
    // parts of the template, the same object for anything else.
    void ExpectOwnParts(GameObject* cell, const std::string& where) const {
        SCOPED_TRACE(where);
        auto* p = cell->GetComponent<Parts>();
        ASSERT_TRUE(p);
        GameObject* b = cell->FindPath("B");
        GameObject* c = cell->FindPath("B/C");
        const struct {
            const char* name;
            const void* actual;
            const void* expected;
        } cases[] = {
            {"object", p->object.Get(), cell->FindPath("A")},
            {"marker", p->marker.Get(), c->GetComponent<Marker>()},
            {"objects[0] (the root)", p->objects[0].Get(), cell},
            {"objects[1]", p->objects[1].Get(), b},
            {"objects[2] (outside)", p->objects[2].Get(), outside},
            {"objects[3] (null)", p->objects[3].Get(), nullptr},
            {"objects[4]", p->objects[4].Get(), c},
            {"objects[5] (destroyed)", p->objects[5].Get(), nullptr},
            {"markers[b]", p->markers.at("b").Get(), b->GetComponent<Marker>()},
            {"markers[outside]", p->markers.at("outside").Get(), outsideMarker},
            {"markers[none]", p->markers.at("none").Get(), nullptr},
            {"callback", p->callback(), c},
        };
        for (const auto& k : cases) EXPECT_EQ(k.actual, k.expected) << k.name;
    }

    World world;
    GameObject* outside = world.Create("Outside");
    Marker* outsideMarker = outside->AddComponent<Marker>();
};

TEST_F(CloneRefsTest, CloneNamesItsOwnPartsAndKeepsEverythingElse) {
    GameObject* tpl = MakeCell();
    GameObject* copy = world.Instantiate(tpl);
    ASSERT_NE(copy, tpl);
    ExpectOwnParts(copy, "clone");
    ExpectOwnParts(tpl, "template untouched");
}

TEST_F(CloneRefsTest, CloneOfACloneNamesItsOwnParts) {
    GameObject* tpl = MakeCell();
    GameObject* first = world.Instantiate(tpl);
    GameObject* second = world.Instantiate(first);
    ExpectOwnParts(second, "clone of the clone");
    ExpectOwnParts(first, "first clone untouched");
    ExpectOwnParts(tpl, "template untouched");
}

TEST_F(CloneRefsTest, CellClonedIntoAPageFollowsThePageWhenThePageIsCloned) {
    GameObject* tpl = MakeCell();
    GameObject* page = world.Create("Page");
    auto* index = page->AddComponent<Parts>();
    GameObject* cell = world.Instantiate(tpl, page);
    index->object = cell;
    index->objects = {cell->FindPath("B/C"), tpl};
    GameObject* pageCopy = world.Instantiate(page);
    GameObject* cellCopy = pageCopy->FindPath("Cell");
    ASSERT_TRUE(cellCopy);
    ASSERT_NE(cellCopy, cell);
    ExpectOwnParts(cellCopy, "cell inside the page's clone");
    auto* indexCopy = pageCopy->GetComponent<Parts>();
    EXPECT_EQ(indexCopy->object.Get(), cellCopy);
    EXPECT_EQ(indexCopy->objects[0].Get(), cellCopy->FindPath("B/C"));
    EXPECT_EQ(indexCopy->objects[1].Get(), tpl) << "the template is outside the page";
}

TEST_F(CloneRefsTest, ReferencesCopiedThroughTemporariesAndRegrownVectorsAreRemappedSafely) {
    // Under AddressSanitizer, remapping a reference in storage the copy already freed (the
    // temporaries, the vector's old blocks) fails here.
    GameObject* tpl = world.Create("Row");
    std::vector<GameObject*> parts;
    for (int i = 0; i < 40; ++i) parts.push_back(world.Create("Piece" + std::to_string(i), tpl));
    auto* r = tpl->AddComponent<Regrowing>();
    for (int i = 0; i < 40; ++i) r->objects.push_back(i % 5 == 4 ? outside : parts[size_t(i)]);
    GameObject* copy = world.Instantiate(tpl);
    const auto& got = copy->GetComponent<Regrowing>()->objects;
    ASSERT_EQ(got.size(), 41u);
    EXPECT_EQ(got[0].Get(), copy->GetChild(0)) << "a reference assigned after construction";
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(got[size_t(i) + 1].Get(), i % 5 == 4 ? outside : copy->GetChild(size_t(i))) << i;
}

TEST_F(CloneRefsTest, CloneMadeWhileCopyingAComponentRemapsOnItsOwn) {
    GameObject* side = MakeCell();
    GameObject* sideHolder = world.Create("SideHolder");
    GameObject* tpl = world.Create("Spawning");
    GameObject* part = world.Create("Piece", tpl);
    auto* s = tpl->AddComponent<Spawner>();
    s->sideTemplate = side;
    s->sideHolder = sideHolder;
    s->own = part;
    // Copied after the spawner: the outer collection must have resumed by then.
    part->AddComponent<Pointer>()->target = tpl;
    GameObject* copy = world.Instantiate(tpl);
    auto* sc = copy->GetComponent<Spawner>();
    ASSERT_TRUE(sc->spawned);
    EXPECT_EQ(sc->spawned->Parent(), sideHolder);
    ExpectOwnParts(sc->spawned.Get(), "clone made during the copy");
    EXPECT_EQ(sc->own.Get(), copy->FindPath("Piece")) << "the outer clone still remaps";
    EXPECT_EQ(copy->FindPath("Piece")->GetComponent<Pointer>()->target.Get(), copy);
    EXPECT_EQ(sc->sideTemplate.Get(), side);
}

}  // namespace
}  // namespace tv
