// zelhost serve against connections that hold on: however many stay open sending nothing, or trickle a
// byte at a time, a person's request is answered, and each of them is closed when the time for its request
// is up, or sooner, for a newer one, when there are more than the server holds; a body sent in chunks is refused once it is over the limit, without being read whole. What is
// closed or refused is logged as counts.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { KeptConnection } from './support/connection.mjs';
import { Served, stopCleanly } from './support/zelhost.mjs';

// n connections to the server, open once they all are; each one's `ended` settles when the server closes it.
async function connections(served, n) {
    return Promise.all(Array.from({length: n}, () => new Promise((resolve, reject) => {
        const socket = connect(served.port, '127.0.0.1', () => resolve(socket));
        socket.ended = new Promise((closed) => socket.once('close', closed));
        socket.on('error', reject);
    })));
}

// The most memory the process has held, in KiB.
function peakMemory(pid) {
    return Number(/^VmHWM:\s+(\d+) kB$/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
}

// How many events of a kind the log counts: one for the line that names it, and the repeats it counts.
function logged(err, kind) {
    let count = 0;
    for (const line of err.split('\n')) {
        if (!line.includes(kind)) continue;
        const repeats = / \((\d+) more times in the last \d+ s\)$/.exec(line);
        count += repeats ? Number(repeats[1]) : 1;
    }
    return count;
}

test('a person is answered while 1,000 idle and 14 trickling connections are held, each closed when its time is up',
     async (t) => {
    const served = await Served.start();
    t.after(() => served.stop());
    const idle = await connections(served, 1000);
    const trickling = await connections(served, 14);
    const request = `GET /?token=${served.token} HTTP/1.1\r\nHost: 127.0.0.1:${served.port}\r\n`;
    let sent = 1;
    const trickle = setInterval(() => {
        for (const socket of trickling) if (!socket.destroyed) socket.write(request[sent % request.length]);
        ++sent;
    }, 2000);
    t.after(() => clearInterval(trickle));
    trickling.forEach((socket) => socket.write(request[0]));
    await sleep(2200); // every trickling connection has sent two bytes

    const started = performance.now();
    const page = await fetch(served.url);
    const state = await (await fetch(served.api('state'))).json();
    const took = performance.now() - started;
    assert.equal(page.status, 200);
    assert.ok(Array.isArray(state.tabs));
    assert.ok(took < 2000, `the person waited ${Math.round(took)} ms`);
    assert.ok([...idle, ...trickling].every((socket) => !socket.destroyed), 'the others were held meanwhile');

    // Not a read's timeout but the request's: trickling does not keep a connection open.
    await Promise.all([...idle, ...trickling].map((socket) => socket.ended));
    const ended = await served.stop();
    assert.equal(ended.code, 0, ended.err);
    assert.equal(logged(ended.err, 'closed a connection that sent no whole request within'), 1014, ended.err);
    assert.ok(ended.err.split('\n').length < 20, `the closings are counted, not listed: ${ended.err}`);
});

test('a connection kept open after a response has as long for its next request: closed quietly if none comes',
     async (t) => {
    const served = await Served.start();
    t.after(() => served.stop());
    const read = `GET /api/state?token=${served.token} HTTP/1.1\r\nHost: 127.0.0.1:${served.port}\r\n\r\n`;
    // One connection waits after its response; the other begins its next request and sends no more of it.
    const [waiting, trickling] = await Promise.all([KeptConnection.open(served), KeptConnection.open(served)]);
    for (const connection of [waiting, trickling]) {
        connection.write(read);
        assert.equal((await connection.response()).status, 200);
    }
    trickling.write(read.slice(0, 10));
    await Promise.all([waiting.ended, trickling.ended]);
    const ended = await served.stop();
    assert.equal(ended.code, 0, ended.err);
    assert.equal(logged(ended.err, 'closed a connection that sent no whole request within'), 1, ended.err);
});

test('past the connections that the server holds, the oldest idle ones make room and a person is answered',
     async (t) => {
    const served = await Served.start();
    t.after(() => served.stop());
    const idle = [];
    for (let opened = 0; opened < 5000; opened += 500) idle.push(...await connections(served, 500));
    const page = await fetch(served.url);
    assert.equal(page.status, 200);
    assert.equal((await fetch(served.api('state'))).status, 200);
    // At most 4,096 are held (fewer where the limit of open files is lower), the oldest closed first.
    await Promise.all(idle.slice(0, 5000 - 4096).map((socket) => socket.ended));
    assert.ok(idle.slice(-100).every((socket) => !socket.destroyed), 'the newest are held');
    idle.forEach((socket) => socket.destroy());
    const ended = await served.stop();
    assert.ok(logged(ended.err, 'closed the oldest connection without a whole request, for a newer one') >= 5000 - 4096,
              ended.err);
});

test('a body of 1 GiB sent in chunks is refused at the limit, the server holding less than 64 MB', async (t) => {
    const served = await Served.start();
    t.after(() => stopCleanly(served));
    const chunk = Buffer.alloc(1024 * 1024, 0x20);
    const status = await new Promise((resolve, reject) => {
        const sent = request({host: '127.0.0.1', port: served.port, method: 'POST', path: `/api/act?token=${served.token}`,
                              headers: {Host: `127.0.0.1:${served.port}`, 'Content-Type': 'application/json'}});
        let answered = false;
        sent.on('response', (response) => {
            answered = true;
            resolve(response.statusCode);
            sent.destroy();
        });
        sent.on('error', (error) => answered || reject(error));
        (async () => {
            for (let i = 0; i < 1024 && !answered; ++i)
                if (!sent.write(chunk)) await new Promise((drained) => sent.once('drain', drained));
            if (!answered) sent.end();
        })().catch(() => {});
    });
    assert.equal(status, 413);
    assert.ok(peakMemory(served.child.pid) < 64 * 1024, `peak memory ${peakMemory(served.child.pid)} KiB`);
    assert.equal((await fetch(served.api('state'))).status, 200, 'the server serves on');
    assert.match(served.err, /refused a request: its body is over 65536 bytes/);
});
