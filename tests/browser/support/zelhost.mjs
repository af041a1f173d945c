// zelhost as the tests run it: `zelhost serve` in a process of its own on a store of its own, its URL read
// from the first line of its standard output, and other zelhost commands run to their end.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

export const zelhostPath = process.env.ZELHOST;
if (!zelhostPath) throw new Error('ZELHOST must name the zelhost program');

// A fresh folder for one test, under ZEL_WORK when it is set.
export function freshFolder() {
    const base = process.env.ZEL_WORK ?? tmpdir();
    mkdirSync(base, {recursive: true});
    return mkdtempSync(join(base, 'run-'));
}

// zelhost with these arguments, run to its end: {code, out, err}.
export function zelhost(args) {
    return new Promise((resolve) => {
        execFile(zelhostPath, args, (error, out, err) =>
            resolve({code: error ? (typeof error.code === 'number' ? error.code : -1) : 0, out, err}));
    });
}

// The value that the store holds of the key, as `zelhost settings get --show-origin` reads it in a process of
// its own; undefined when the key has none but its default.
export async function storedValue(store, repository, key) {
    const {code, out} = await zelhost(['--settings', store, 'settings', 'get', '--show-origin', repository, key]);
    const [, origin, value] = out.match(/^(\S+) +(.*)\n$/s) ?? [];
    return code === 0 && origin !== 'default' ? value : undefined;
}

export class Served {
    // Starts `zelhost [options] serve [serveArgs]` on a fresh store (unless options name one) and a fresh
    // administrator store (unless options name one: the machine's own may hold a site's locks), with these
    // variables added to its environment, and waits for the URL line.
    static async start({options = [], serveArgs = [], store, env = {}} = {}) {
        const folder = freshFolder();
        const settings = store ?? join(folder, 'settings.db');
        const admin = options.includes('--admin') ? [] : ['--admin', join(folder, 'admin.db')];
        const child = spawn(zelhostPath, ['--settings', settings, ...admin, ...options, 'serve', ...serveArgs],
                            {stdio: ['ignore', 'pipe', 'pipe'], env: {...process.env, ...env}});
        const served = new Served(child, settings, folder);
        const first = await new Promise((resolve, reject) => {
            createInterface({input: child.stdout}).once('line', resolve);
            child.once('exit', (code) => reject(new Error(`zelhost serve exited with ${code}: ${served.err}`)));
        });
        served.url = first;
        const address = new URL(first);
        served.origin = address.origin;
        served.port = Number(address.port);
        served.token = address.searchParams.get('token');
        return served;
    }

    constructor(child, store, folder) {
        this.child = child;
        this.store = store;
        this.folder = folder;
        this.err = '';
        child.stderr.setEncoding('utf8');
        child.stderr.on('data', (text) => (this.err += text));
        this.exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({code, signal})));
    }

    // An API address of this server with its token.
    api(operation, token = this.token) {
        return `${this.origin}/api/${operation}?token=${token}`;
    }

    // The dialog's state as zelhost answers it.
    async state() {
        const response = await fetch(this.api('state'));
        return response.json();
    }

    // Shows the tab of that editor, as the dialog's page asks for it.
    async showTab(editor) {
        const tab = (await this.state()).tabs.findIndex((shown) => shown.editor === editor);
        assert.ok(tab >= 0, `a tab for ${editor}`);
        const response = await fetch(this.api('tab'), {method: 'POST', headers: {'Content-Type': 'application/json'},
                                                       body: JSON.stringify({tab})});
        assert.equal(response.status, 200, `the tab of ${editor} is shown`);
    }

    // Ends zelhost with the signal (once) and answers how it ended: {code, signal, err}.
    async stop(signal = 'SIGTERM') {
        if (this.child.exitCode === null && this.child.signalCode === null) this.child.kill(signal);
        const ended = await this.exited;
        return {...ended, err: this.err};
    }
}

// Ends zelhost serve with SIGTERM, which must end it cleanly.
export async function stopCleanly(served) {
    const ended = await served.stop();
    assert.equal(ended.code, 0, `zelhost serve ended cleanly: ${ended.err}`);
}

// The widget of that name in a widget tree (depth first), or undefined.
export function findWidget(tree, name) {
    if (!tree) return undefined;
    if (tree.name === name) return tree;
    for (const child of tree.children) {
        const found = findWidget(child, name);
        if (found) return found;
    }
    return undefined;
}

// The widget of that name on the page shown in a state.
export function shownWidget(state, name) {
    return findWidget(state.tabs[state.current].page, name);
}
