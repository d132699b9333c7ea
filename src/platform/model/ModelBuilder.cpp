/*
 * Runs the statements of a parsed model text and gathers the shapes they make into the meshes of
 * named parts. Each statement but "let" narrows a copy of its block's Scope, which carries the
 * placement, the paint and the part being filled, so nothing it sets there reaches its siblings.
 * Blocks and included models run recursively with that copy, while the list of parts is shared by
 * the whole build. Statements consume their words as they read them, and a word left over is an
 * error.
 */
#include "platform/model/ModelBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/model/ModelOptions.h"
#include "platform/model/ShapeMesher.h"
#include "platform/model/Shapes.h"

namespace {

constexpr int kDeepestInclude = 12;
constexpr float kFullTurnDegrees = 360;

/// What a block hands down to its statements.
struct Scope {
    /// From the block's space to that of the part being filled.
    Mat4 placement{1};
    Paint paint;
    bool fine = false;
    size_t part = 0;
    int includeDepth = 0;
};

Mat4 Turned(const Mat4& placement, Vec3 degrees) { return placement * glm::mat4_cast(Euler(degrees)); }

void ReadPaint(ModelOptions& options, Paint& paint) {
    static constexpr std::pair<std::string_view, Paint::Pattern> kPatterns[] = {{"color", Paint::Pattern::Gradient},
                                                                                {"blend", Paint::Pattern::Blend},
                                                                                {"bands", Paint::Pattern::Bands},
                                                                                {"stripes", Paint::Pattern::Stripes}};
    // When several patterns are given, the last in this table wins; when none is, the enclosing
    // block's colours stay.
    for (auto [name, pattern] : kPatterns)
        if (std::vector<Vec3> colors = options.Colors(name); !colors.empty()) {
            paint.pattern = pattern;
            paint.colors = std::move(colors);
        }
    if (const auto axis = options.Text("along")) {
        if (*axis != "x" && *axis != "y" && *axis != "z") options.Fail("'along' takes x, y or z");
        paint.axis = axis->front() - 'x';
    }
    paint.glow = options.Number("glow", paint.glow);
    paint.tint = options.Number("tint", paint.tint);
    paint.crease = options.Flag("flat") ? 0 : options.Number("crease", paint.crease);
    paint.rough = options.Number("rough", paint.rough);
    paint.detail = options.Count("detail", paint.detail);
}

// Each step multiplies on the right, so a point is first scaled, then turned, then moved: with
// at=1,0,0 and scale=2, (1, 0, 0) lands at (3, 0, 0). The flags "flat" and "fine" have to be taken
// here, before Argument could mistake one for the bare word that it looks for.
Scope Narrowed(Scope scope, ModelOptions& options) {
    scope.placement = glm::translate(scope.placement, options.Vector("at", Vec3(0)));
    scope.placement = Turned(scope.placement, options.Vector("turn", Vec3(0)));
    scope.placement = glm::scale(scope.placement, options.Vector("scale", Vec3(1)));
    ReadPaint(options, scope.paint);
    scope.fine |= options.Flag("fine");
    return scope;
}

/// Gathers the parts of one model. It lives for one call of BuildModel.
class Builder {
public:
    explicit Builder(const ModelReader& read) : read(read) { parts.emplace_back().part.name = "Body"; }

    std::vector<BuiltPart> Build(const std::string& name) {
        const auto text = read(name);
        if (!text) throw ModelError(name, 1, "there is no such file");
        RunBlock(ParseModelText(name, *text), {}, {});
        // The distant mesh gets only shapes that this one gets too, so when this is empty the
        // whole part is.
        if (parts.front().mesh.indices.empty()) DropBody();
        return std::move(parts);
    }

private:
    // Erasing the first part moves the others down by one, and the parent indices have to follow.
    // None of them is 0, since BeginPart sets no parent for a part that starts in the body.
    void DropBody() {
        parts.erase(parts.begin());
        for (BuiltPart& built : parts)
            if (built.part.parent) --*built.part.parent;
    }

    // The variables are a copy, so a "let" holds for the later statements of this block and the
    // blocks inside them, and ends with the block. Words are substituted when the options are
    // built, so a "let" sees only values set before it.
    void RunBlock(const std::vector<ModelStatement>& block, const Scope& scope, ModelVariables variables) {
        for (const ModelStatement& statement : block) {
            ModelOptions options(statement, variables);
            if (statement.keyword == "let") {
                // `merge` keeps a value that is already there: the including file has the last word.
                variables.merge(options.Variables());
            } else {
                Run(statement, options, Narrowed(scope, options), variables);
            }
            options.ExpectAllTaken();
        }
    }

    void Run(const ModelStatement& statement, ModelOptions& options, Scope scope, const ModelVariables& variables) {
        const std::string& keyword = statement.keyword;
        if (keyword == "group") return RunBlock(statement.block, scope, variables);
        if (keyword == "part") return RunBlock(statement.block, BeginPart(options, scope), variables);
        if (keyword == "mirror" || keyword == "ring" || keyword == "row") {
            for (const Mat4& placement : Repeats(keyword, options, scope.placement)) {
                scope.placement = placement;
                RunBlock(statement.block, scope, variables);
            }
            return;
        }
        if (!statement.block.empty()) options.Fail(fmt::format("'{}' does not take a block", keyword));
        if (keyword == "include") return Include(options, scope, variables);

        const auto shape = MakeShape(keyword, options, scope.paint.detail);
        if (!shape) options.Fail(fmt::format("'{}' is not a statement", keyword));
        AppendShape(parts[scope.part].mesh, *shape, scope.placement, scope.paint);
        if (!scope.fine) AppendShape(parts[scope.part].distant, *shape, scope.placement, scope.paint);
    }

    // Builds each placement from the one before, so that the steps add up: "ring 4" turns by 0,
    // 90, 180 and 270 degrees, and "row 3 step=2,0,0" shifts by 0, 2 and 4. The step is measured
    // in the block's own space, so the block's scale stretches it too.
    static std::vector<Mat4> Repeats(std::string_view keyword, ModelOptions& options, const Mat4& first) {
        if (keyword == "mirror") return {first, glm::scale(first, Vec3(-1, 1, 1))};
        const int count = options.CountArgument();
        const bool ring = keyword == "ring";
        const Vec3 shift = ring ? Vec3(0) : options.Vector("step", Vec3(1, 0, 0));
        const float degrees = ring ? options.Number("step", kFullTurnDegrees / static_cast<float>(count)) : 0;
        std::vector<Mat4> placements{first};
        while (std::ssize(placements) < count)
            placements.push_back(Turned(glm::translate(placements.back(), shift), {0, degrees, 0}));
        return placements;
    }

    /// The part takes the block's position as its pivot; turn and scale are baked into its mesh, so
    /// that an animation starts from no rotation and a scale of one.
    Scope BeginPart(ModelOptions& options, Scope scope) {
        ModelPart part;
        part.name = options.Argument("a name");
        part.material = options.Text("material").value_or("");
        if (scope.part != 0) part.parent = scope.part;
        // Pivots add up along the parents: without turns and scales, a part at 0,3,0 inside one at
        // 1,2,0 lies at (1, 5, 0) from the body's pivot.
        part.pivot = parts[scope.part].part.pivot + Vec3(scope.placement[3]);
        // Names are unique across the whole model with its includes, and "Body" is taken from the
        // start. A part inside "row 2" therefore fails at the second copy.
        if (std::ranges::any_of(parts, [&](const BuiltPart& built) { return built.part.name == part.name; }))
            options.Fail(fmt::format("there is already a part '{}'", part.name));
        // The pivot holds the shift now. Left in the placement, it would be added again to the
        // pivot of a nested part.
        scope.placement[3] = Vec4(0, 0, 0, 1);
        scope.part = parts.size();
        parts.push_back({std::move(part), {}, {}});
        return scope;
    }

    void Include(ModelOptions& options, Scope scope, ModelVariables inherited) {
        const std::string name = options.Argument("a model's name");
        const auto text = read(name);
        if (!text) options.Fail(fmt::format("there is no model '{}'", name));
        // A model that includes itself would never end; this stops it at the thirteenth nested
        // include.
        if (++scope.includeDepth > kDeepestInclude) options.Fail("the includes go round in a circle");
        ModelVariables variables = options.Variables();
        // The merge adds only names that are missing, so values set on the include statement win
        // over inherited ones.
        variables.merge(inherited);
        RunBlock(ParseModelText(name, *text), scope, std::move(variables));
    }

    const ModelReader& read;
    std::vector<BuiltPart> parts;
};

}  // namespace

std::vector<BuiltPart> BuildModel(const std::string& name, const ModelReader& read) {
    return Builder(read).Build(name);
}
