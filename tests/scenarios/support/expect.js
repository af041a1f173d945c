
// Checks shared by the scenarios, appended to each of them by the runner: a failed check throws, and the
// uncaught error makes zelhost exit with 1; its message ends with the scenario's lines that led to it.

function fail(message) {
    var where = String(new Error().stack).split("\n").filter(function (line) {
        return /^\s+at /.test(line) && !/ at (fail|expect|expectThrows) /.test(line);
    });
    throw new Error(message + (where.length ? "\n" + where.join("\n") : ""));
}

// Same value, compared as JSON (so arrays and objects compare by content).
function expect(actual, expected, what) {
    var a = JSON.stringify(actual), e = JSON.stringify(expected);
    if (a !== e) fail((what || "value") + ": got " + a + ", expected " + e);
}

// fn() must throw an error of that name ("TypeError", "Error") whose message contains every part.
function expectThrows(fn, name, parts, what) {
    var caught = null;
    try {
        fn();
    } catch (error) {
        caught = error;
    }
    if (!caught) fail((what || "call") + ": nothing was thrown, expected a " + name);
    if (caught.name !== name) fail((what || "call") + ": threw " + caught + ", expected a " + name);
    for (var i = 0; i < parts.length; ++i)
        if (String(caught.message).indexOf(parts[i]) < 0)
            fail((what || "call") + ": message \"" + caught.message + "\" lacks \"" + parts[i] + "\"");
}

// The names of the modal boxes shown since the last call, forgotten.
function takeBoxNames() {
    return host.takeBoxes().map(function (box) { return box.name; });
}

// The repository's working copy of those keys, as an object.
function values(repository, keys) {
    var out = {};
    keys.forEach(function (key) { out[key] = repository.get(key); });
    return out;
}
