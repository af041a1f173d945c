// zelhost serve's HTTP side, requests sent by hand: who is refused (no token, a wrong token, a change by
// GET, another origin or site, another host name, a form's body, a header sent twice) and that a refused
// request changes nothing, refusals being logged as counts; a modal box that holds every other change until it is acknowledged; the signals that end
// zelhost, cancelling what OK did not confirm; the port and the address it listens on.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { connect, createServer } from 'node:net';
import { test } from 'node:test';

import { KeptConnection } from './support/connection.mjs';
import { Served, shownWidget, stopCleanly, storedValue, zelhost } from './support/zelhost.mjs';

const control = 'ControlPrivilegeAtOpenChkBtn';

// One request as it is sent, Host header and all: {status, type, body}.
function send(served, {method = 'GET', path, headers = {}, body}) {
    return new Promise((resolve, reject) => {
        const sent = request({host: '127.0.0.1', port: served.port, method, path,
                              headers: {Host: `127.0.0.1:${served.port}`, ...headers}}, (response) => {
            let text = '';
            response.setEncoding('utf8');
            response.on('data', (chunk) => (text += chunk));
            response.on('end', () => resolve({status: response.statusCode, type: response.headers['content-type'],
                                              body: text}));
        });
        sent.on('error', reject);
        sent.end(body);
    });
}

// A request written byte for byte as given, header lines and all: {status, body}.
function sendRaw(served, text) {
    return new Promise((resolve, reject) => {
        const socket = connect(served.port, '127.0.0.1', () => socket.end(text));
        let answer = '';
        socket.setEncoding('utf8');
        socket.on('data', (chunk) => (answer += chunk));
        socket.on('end', () => resolve({status: Number(/^HTTP\/1\.1 (\d{3}) /.exec(answer)?.[1]),
                                        body: answer.slice(answer.indexOf('\r\n\r\n') + 4)}));
        socket.on('error', reject);
    });
}

// A change as the dialog's page sends it.
function change(served, operation, body, {token = served.token, headers = {}} = {}) {
    return send(served, {method: 'POST', path: `/api/${operation}?token=${token}`, body: JSON.stringify(body),
                         headers: {'Content-Type': 'application/json', ...headers}});
}

// zelhost serve for one test, showing the open page; unless the test stopped it, SIGTERM ends it, cleanly.
async function serving(t, options) {
    const served = await Served.start(options);
    t.after(() => stopCleanly(served));
    await served.showTab('ZELHXNMainEditor');
    return served;
}

// What a refused request must have left: the page as it was, nothing to cancel, no box.
async function assertUnchanged(served) {
    const state = await served.state();
    assert.equal(shownWidget(state, control).checked, false, 'the control is still unticked');
    assert.equal(state.dirty, false);
    assert.equal(state.box, null);
}

test('requests without the token, with a wrong one, by GET or from elsewhere are refused and change nothing',
     async (t) => {
    const served = await serving(t);
    const {port, token} = served;
    const widget = shownWidget(await served.state(), control).id;
    const click = JSON.stringify({widget, action: 'click'});
    const wrong = token.replace(/^./, (c) => (c === '0' ? '1' : '0'));
    // Each row changes one thing of the request that the dialog's page sends to tick the control.
    const base = {method: 'POST', path: `/api/act?token=${token}`, body: click,
                  headers: {'Content-Type': 'application/json', Origin: served.origin, 'Sec-Fetch-Site': 'same-origin'}};
    const rows = [
        ['no token', {path: '/api/act'}, 403],
        ['an empty token', {path: '/api/act?token='}, 403],
        ['a wrong token of the same length', {path: `/api/act?token=${wrong}`}, 403],
        ['the token without its last digit', {path: `/api/act?token=${token.slice(0, -1)}`}, 403],
        ['a wrong token beside the right one', {path: `/api/act?token=${wrong}&token=${token}`}, 403],
        ['a change by GET', {method: 'GET', path: `/api/act?token=${token}&widget=${widget}&action=click`,
                             body: undefined}, 405],
        ['OK by GET', {method: 'GET', path: `/api/ok?token=${token}`, body: undefined}, 405],
        ['a change by PUT', {method: 'PUT'}, 403],
        ['another origin', {headers: {...base.headers, Origin: 'http://elsewhere.example'}}, 403],
        ['another port of 127.0.0.1', {headers: {...base.headers, Origin: `http://127.0.0.1:${port + 1}`}}, 403],
        ['an opaque origin', {headers: {...base.headers, Origin: 'null'}}, 403],
        ['another site', {headers: {...base.headers, 'Sec-Fetch-Site': 'cross-site'}}, 403],
        ['a site of the same host', {headers: {...base.headers, 'Sec-Fetch-Site': 'same-site'}}, 403],
        ['a change that a person started by typing an address', {headers: {...base.headers, 'Sec-Fetch-Site': 'none'}},
         403],
        ['a host name pointed at 127.0.0.1', {headers: {...base.headers, Host: `rebound.example:${port}`}}, 403],
        ['another port in the Host header', {headers: {...base.headers, Host: `127.0.0.1:${port + 1}`}}, 403],
        ['a form', {headers: {...base.headers, 'Content-Type': 'application/x-www-form-urlencoded'}}, 403],
        ['plain text', {headers: {...base.headers, 'Content-Type': 'text/plain'}}, 403],
    ];
    for (const [what, changes, status] of rows) {
        const answer = await send(served, {...base, ...changes});
        assert.equal(answer.status, status, what);
        await assertUnchanged(served);
    }
    // Reading needs the token too, the page and its assets included.
    for (const path of ['/', '/serve.js', '/serve.css', '/api/state', '/favicon.ico', `/?token=${wrong}`,
                        `/serve.js?token=${wrong}`, `/api/state?token=${wrong}`])
        assert.equal((await send(served, {path})).status, 403, path);
    assert.equal(await storedValue(served.store, 'JR4HXNNOpen', 'HXNNOpenEditabilityMode'), undefined);

    // The same request unchanged goes through: the rows were refused for what they changed.
    const accepted = await send(served, base);
    assert.equal(accepted.status, 200);
    assert.equal(JSON.parse(accepted.body).box.title, 'Restart needed');
});

test('a Host, Origin or Content-Type sent twice, an empty Origin and a type that only starts as JSON are refused',
     async (t) => {
    const served = await serving(t);
    const {port, token, origin} = served;
    const host = `Host: 127.0.0.1:${port}`;
    const json = 'Content-Type: application/json';
    const body = JSON.stringify({tab: (await served.state()).current});
    // The page's request to show the tab it shows, with these header lines.
    const tab = (lines) => `POST /api/tab?token=${token} HTTP/1.1\r\n${lines.join('\r\n')}\r\n` +
                           `Content-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`;
    const rows = [
        ['the Host twice', [host, host, json], 403, /more than one host header/],
        ['another Host after the right one', [host, 'Host: rebound.example', json], 403, /more than one host header/],
        ['the Origin twice', [host, `Origin: ${origin}`, `Origin: ${origin}`, json], 403, /more than one origin header/],
        ['an empty Origin', [host, 'Origin:', json], 403, /an empty Origin header/],
        ['the Content-Type twice', [host, json, json], 403, /more than one content-type header/],
        ['a type that only starts as JSON', [host, 'Content-Type: application/jsonp'], 403, /application\/json/],
        ['a sequence of JSON texts', [host, 'Content-Type: application/json-seq'], 403, /application\/json/],
        ['JSON with a character set', [host, `Origin: ${origin}`, 'Content-Type: application/json; charset=utf-8'],
         200, /"tabs"/],
        ['JSON in capitals', [host, 'Content-Type: Application/JSON'], 200, /"tabs"/],
    ];
    for (const [what, lines, status, answer] of rows) {
        const answered = await sendRaw(served, tab(lines));
        assert.equal(answered.status, status, what);
        assert.match(answered.body, answer, what);
        await assertUnchanged(served);
    }
    // Chunks are read as a body like any other.
    const chunked = await sendRaw(served, `POST /api/tab?token=${token} HTTP/1.1\r\n${host}\r\n${json}\r\n` +
                                          `Transfer-Encoding: chunked\r\n\r\n${body.length.toString(16)}\r\n${body}\r\n0\r\n\r\n`);
    assert.equal(chunked.status, 200);
});

test('a client that asks before it sends its body is told to send it, unless it is refused', async (t) => {
    const served = await serving(t);
    const body = JSON.stringify({tab: (await served.state()).current});
    // The headers alone, then the body once the server answers them: {first, status}.
    const asking = (type) => new Promise((resolve, reject) => {
        const socket = connect(served.port, '127.0.0.1', () => socket.write(
            `POST /api/tab?token=${served.token} HTTP/1.1\r\nHost: 127.0.0.1:${served.port}\r\n` +
            `Content-Type: ${type}\r\nExpect: 100-continue\r\nContent-Length: ${body.length}\r\n\r\n`));
        let answer = '';
        let first;
        socket.setEncoding('utf8');
        socket.on('data', (chunk) => {
            answer += chunk;
            if (first === undefined) {
                first = answer.slice(0, answer.indexOf('\r\n'));
                if (first === 'HTTP/1.1 100 Continue') socket.end(body);
            }
        });
        socket.on('end', () => resolve({first, status: answer.match(/HTTP\/1\.1 (\d{3}) /g).at(-1)}));
        socket.on('error', reject);
    });
    assert.deepEqual(await asking('application/json'), {first: 'HTTP/1.1 100 Continue', status: 'HTTP/1.1 200 '});
    assert.deepEqual(await asking('text/plain'), {first: 'HTTP/1.1 403 Forbidden', status: 'HTTP/1.1 403 '});
});

test('a connection stays open for the next request when its client asks, and closes after a refusal or when asked',
     async (t) => {
    const served = await serving(t);
    const {port, token} = served;
    const host = `Host: 127.0.0.1:${port}`;
    const read = `GET /api/state?token=${token} HTTP/1.1\r\n${host}\r\n\r\n`;
    const body = JSON.stringify({tab: 0});
    const tab = `POST /api/tab?token=${token} HTTP/1.1\r\n${host}\r\nContent-Type: application/json\r\n` +
                `Content-Length: ${body.length}\r\n\r\n${body}`;
    const kept = (answer) => answer.headers.connection === 'keep-alive' && answer.headers['keep-alive'] === 'timeout=5';

    // Requests sent one after the other without waiting are answered in their order on the one connection.
    const connection = await KeptConnection.open(served);
    t.after(() => connection.destroy());
    connection.write(read + tab + read);
    const answers = [await connection.response(), await connection.response(), await connection.response()];
    assert.deepEqual(answers.map((answer) => [answer.status, kept(answer)]), [[200, true], [200, true], [200, true]]);
    assert.equal(JSON.parse(answers[2].body).current, 0, 'the read after the change sees it');
    // A request that asks to close is the last.
    connection.write(read.replace('\r\n\r\n', '\r\nConnection: close\r\n\r\n'));
    const last = await connection.response();
    assert.deepEqual([last.status, last.headers.connection], [200, 'close']);
    await connection.ended;

    // Each request on a kept connection passes the access checks: a refused one closes it.
    const rows = [
        ['a wrong token', read.replace(token, token.replace(/^./, (c) => (c === '0' ? '1' : '0'))), 403],
        ['another Host', read.replace(host, 'Host: rebound.example'), 403],
        ['not HTTP', 'HELLO\r\n\r\n', 400],
    ];
    for (const [what, request, status] of rows) {
        const refused = await KeptConnection.open(served);
        t.after(() => refused.destroy());
        refused.write(read);
        assert.ok(kept(await refused.response()), what);
        refused.write(request);
        const answer = await refused.response();
        assert.deepEqual([answer.status, answer.headers.connection], [status, 'close'], what);
        await refused.ended;
    }
    // HTTP/1.0 keeps a connection only when asked to.
    const old = await KeptConnection.open(served);
    old.write(read.replace('HTTP/1.1', 'HTTP/1.0'));
    assert.equal((await old.response()).headers.connection, 'close');
    await old.ended;
});

test('refusals are logged as counts: the first of each kind, then how many more came', async (t) => {
    const served = await serving(t);
    const wrong = served.token.replace(/^./, (c) => (c === '0' ? '1' : '0'));
    for (let i = 0; i < 50; ++i) assert.equal((await send(served, {path: `/api/state?token=${wrong}`})).status, 403);
    for (let i = 0; i < 5; ++i) assert.equal((await send(served, {path: `/favicon-${i}.ico`})).status, 403);
    const ended = await served.stop();
    assert.equal(ended.code, 0, ended.err);
    const lines = ended.err.split('\n').filter((line) => line.includes('refused'))
        .map((line) => line.replace(/in the last \d+ s\)$/, 'in the last N s)'));
    assert.deepEqual(lines, ['zelhost serve: refused GET /api/state: wrong token',
                             'zelhost serve: refused GET a path not served: no token',
                             'zelhost serve: refused GET /api/state: wrong token (49 more times in the last N s)',
                             'zelhost serve: refused GET a path not served: no token (4 more times in the last N s)']);
});

test('the page and its assets come with the token to whoever has it, with a policy that keeps them local',
     async (t) => {
    const served = await serving(t);
    const page = await send(served, {path: `/?token=${served.token}`});
    assert.equal(page.status, 200);
    assert.match(page.type, /^text\/html/);
    assert.ok(page.body.includes(`serve.js?token=${served.token}`));
    for (const [asset, type] of [['serve.js', /^text\/javascript/], ['serve.css', /^text\/css/]]) {
        const answer = await send(served, {path: `/${asset}?token=${served.token}`});
        assert.equal(answer.status, 200, asset);
        assert.match(answer.type, type, asset);
    }
    const response = await fetch(served.url);
    assert.match(response.headers.get('content-security-policy'), /default-src 'none'/);
    assert.equal(response.headers.get('referrer-policy'), 'no-referrer');
    assert.equal(response.headers.get('x-frame-options'), 'DENY');
    assert.equal(response.headers.get('cache-control'), 'no-store');
});

test('a modal box holds every other change until it is acknowledged', async (t) => {
    const served = await serving(t);
    const state = await served.state();
    const widget = shownWidget(state, control).id;
    const shown = await change(served, 'act', {widget, action: 'click'});
    assert.equal(shown.status, 200);
    const box = JSON.parse(shown.body).box;
    assert.equal(box.title, 'Restart needed');
    assert.equal(box.name, 'RestartORVELL');

    for (const [operation, body] of [['act', {widget, action: 'click'}], ['ok', {}], ['cancel', {}], ['tab', {tab: 0}],
                                     ['acknowledge', {box: box.id + 1}]]) {
        const held = await change(served, operation, body);
        assert.equal(held.status, 409, operation);
        assert.match(JSON.parse(held.body).error, /acknowledge it first/, operation);
    }
    const meanwhile = await served.state();
    assert.equal(meanwhile.box.id, box.id, 'the box is still shown');
    assert.equal(shownWidget(meanwhile, control).checked, true, 'the page as the waiting callback left it');

    const acknowledged = await change(served, 'acknowledge', {box: box.id});
    assert.equal(acknowledged.status, 200);
    assert.equal(JSON.parse(acknowledged.body).box, null);
    assert.equal((await change(served, 'acknowledge', {box: box.id})).status, 409, 'no box is open any more');
});

test('wrong requests from the page are answered with what is wrong, and change nothing', async (t) => {
    const served = await serving(t);
    const widget = shownWidget(await served.state(), control);
    const rows = [
        ['act', {action: 'click'}, 400, /needs "widget"/],
        ['act', {widget: widget.id, action: 'explode'}, 400, /no action explode/],
        ['act', {widget: 'nine', action: 'click'}, 400, /"widget" is not of the right type/],
        ['act', {widget: 999999, action: 'click'}, 409, /^That control is no longer on the page\.$/],
        ['act', {widget: widget.id, action: 'type', value: 'text'}, 409, /only an editor can do this/],
        ['act', {widget: shownWidget(await served.state(), 'ForbidEditionRadBtn').id, action: 'click'}, 409,
         /^Forbid edition while another user edits the object \(pessimistic locking\): it is greyed out\.$/],
        ['tab', {tab: 7}, 400, /no tab 7/],
    ];
    for (const [operation, body, status, error] of rows) {
        const answer = await change(served, operation, body);
        assert.equal(answer.status, status, JSON.stringify(body));
        assert.match(JSON.parse(answer.body).error, error);
        await assertUnchanged(served);
    }
    const notJson = await send(served, {method: 'POST', path: `/api/act?token=${served.token}`, body: '{"widget":',
                                        headers: {'Content-Type': 'application/json'}});
    assert.equal(notJson.status, 400);
    await assertUnchanged(served);
});

// Ticks the control and acknowledges the restart warning, through the page's requests.
async function tick(served) {
    const widget = shownWidget(await served.state(), control).id;
    const shown = JSON.parse((await change(served, 'act', {widget, action: 'click'})).body);
    assert.equal((await change(served, 'acknowledge', {box: shown.box.id})).status, 200);
}

for (const signal of ['SIGINT', 'SIGTERM']) {
    test(`${signal} ends zelhost cleanly: what OK confirmed stays, what came after is cancelled`, async (t) => {
        const served = await serving(t);
        await tick(served);
        assert.equal((await change(served, 'ok', {})).status, 200);
        await tick(served); // unticks it again, after OK
        const ended = await served.stop(signal);
        assert.deepEqual([ended.code, ended.signal], [0, null], ended.err);
        assert.match(ended.err, new RegExp(`${signal} received`));
        assert.match(ended.err, /changes not confirmed with OK were cancelled/);
        assert.equal(await storedValue(served.store, 'JR4HXNNOpen', 'HXNNOpenEditabilityMode'), '1');
    });
}

test('SIGTERM while a box waits for the person ends zelhost as cleanly', async (t) => {
    const served = await serving(t);
    const widget = shownWidget(await served.state(), control).id;
    assert.ok(JSON.parse((await change(served, 'act', {widget, action: 'click'})).body).box);
    const ended = await served.stop('SIGTERM');
    assert.deepEqual([ended.code, ended.signal], [0, null], ended.err);
    assert.equal(await storedValue(served.store, 'JR4HXNNOpen', 'HXNNOpenEditabilityMode'), undefined);
});

// A port that was free a moment ago.
function freePort() {
    return new Promise((resolve) => {
        const probe = createServer().listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

test('zelhost serves on 127.0.0.1 only, on the port asked for, with a fresh token of 256 bits', async (t) => {
    const port = await freePort();
    const served = await serving(t, {serveArgs: ['--port', String(port)]});
    assert.match(served.url, new RegExp(`^http://127\\.0\\.0\\.1:${port}/\\?token=[0-9a-f]{64}$`));
    const other = await serving(t);
    assert.notEqual(other.port, port, 'without --port, a free port');
    assert.notEqual(other.token, served.token);
    // Another address of the loopback network reaches no server.
    await assert.rejects(fetch(`http://127.0.0.2:${port}/?token=${served.token}`));

    const taken = await zelhost(['--settings', `${served.folder}/second.db`, 'serve', '--port', String(port)]);
    assert.equal(taken.code, 2);
    assert.match(taken.err, new RegExp(`cannot listen on 127\\.0\\.0\\.1:${port}`));
    for (const args of [['--port', 'http'], ['--port', '0'], ['--port', '70000'], ['--port'], ['now']]) {
        const wrong = await zelhost(['--settings', `${served.folder}/third.db`, 'serve', ...args]);
        assert.equal(wrong.code, 2, args.join(' '));
        assert.match(wrong.err, /^zelhost: serve: (--port needs|--port: missing N|unexpected argument)/, args.join(' '));
    }
});
