"use strict";

// Markers the page leaves in every kind of site storage, so tests can tell
// whether the host kept or cleared them.
const COOKIE_MARKER = "demoMarker=cookie-1";
const LOCAL_MARKER = "local-1";
const UNLOAD_MARKER = "unload-1";
const IDB_MARKER = "idb-1";

const outcomes = {};
let atLoad = null;

function readLocal(key) {
  try {
    return localStorage.getItem(key);
  } catch (e) {
    return null;
  }
}

function writeLocal(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch (e) {
    // Storage may be disabled; the missing marker then shows it.
  }
}

function openMarkers() {
  return new Promise((resolve, reject) => {
    if (!window.indexedDB) {
      reject(new Error("no IndexedDB"));
      return;
    }
    const request = indexedDB.open("demo", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("markers", { keyPath: "id" });
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function readIdb() {
  try {
    const db = await openMarkers();
    return await new Promise((resolve) => {
      const get = db.transaction("markers", "readonly").objectStore("markers").get(1);
      get.onsuccess = () => resolve(get.result ? get.result.value : null);
      get.onerror = () => resolve(null);
    }).finally(() => db.close());
  } catch (e) {
    return null;
  }
}

async function writeIdb() {
  const db = await openMarkers();
  await new Promise((resolve, reject) => {
    const transaction = db.transaction("markers", "readwrite");
    transaction.objectStore("markers").put({ id: 1, value: IDB_MARKER });
    transaction.oncomplete = resolve;
    transaction.onerror = () => reject(transaction.error);
  }).finally(() => db.close());
}

async function snapshot() {
  return {
    cookie: document.cookie,
    local: readLocal("demoMarker"),
    unload: readLocal("unloadMarker"),
    idb: await readIdb(),
  };
}

function showOutcome(name, value) {
  outcomes[name] = value;
  document.getElementById("status").textContent = name + ": " + value;
  return value;
}

async function demoRequestNotifications() {
  try {
    return showOutcome("notifications", await Notification.requestPermission());
  } catch (e) {
    return showOutcome("notifications", "error: " + e.name);
  }
}

function demoRequestGeolocation() {
  return new Promise((resolve) => {
    if (!navigator.geolocation) {
      resolve(showOutcome("geolocation", "error: unsupported"));
      return;
    }
    const reasons = { 1: "denied", 2: "unavailable", 3: "timeout" };
    navigator.geolocation.getCurrentPosition(
      () => resolve(showOutcome("geolocation", "granted")),
      (error) => resolve(showOutcome("geolocation", reasons[error.code] || "error")),
      { timeout: 10000 });
  });
}

async function demoRequestMedia() {
  try {
    const stream = await navigator.mediaDevices.getUserMedia({ video: true, audio: true });
    stream.getTracks().forEach((track) => track.stop());
    return showOutcome("media", "granted");
  } catch (e) {
    return showOutcome("media", "denied: " + e.name);
  }
}

function demoShowNotification() {
  try {
    new Notification("Ada Lovelace", { body: "See you at noon" });
    return showOutcome("notification", "shown");
  } catch (e) {
    return showOutcome("notification", "error: " + e.name);
  }
}

async function demoEnterFullscreen() {
  try {
    await document.getElementById("video").requestFullscreen();
    return showOutcome("fullscreen", "entered");
  } catch (e) {
    return showOutcome("fullscreen", "error: " + e.name);
  }
}

async function demoExitFullscreen() {
  try {
    if (document.fullscreenElement) {
      await document.exitFullscreen();
    }
    return showOutcome("fullscreen", "left");
  } catch (e) {
    return showOutcome("fullscreen", "error: " + e.name);
  }
}

// Resolves to a JSON text; tests read it through the web view's script evaluation.
async function demoState() {
  try {
    await window.demoReady;
  } catch (e) {
    // A failed marker write shows up as a missing value below.
  }
  const state = await snapshot();
  state.atLoad = atLoad;
  state.outcomes = outcomes;
  state.scheme = matchMedia("(prefers-color-scheme: dark)").matches ? "dark" : "light";
  state.fullscreen = document.fullscreenElement ? document.fullscreenElement.id : null;
  return JSON.stringify(state);
}

function markUnload() {
  writeLocal("unloadMarker", UNLOAD_MARKER);
}

function addBubble(text, whose) {
  const bubble = document.createElement("li");
  bubble.className = "bubble " + whose;
  bubble.textContent = text;
  document.getElementById("messages").appendChild(bubble);
}

function sendMessage() {
  const input = document.getElementById("messageInput");
  const text = input.value.trim();
  if (!text) {
    return;
  }
  addBubble(text, "mine");
  input.value = "";
}

// The service pushes the unread count, which goes into the title as web clients
// do, and new messages, which are also notified when that is allowed.
function followLiveEvents() {
  if (!window.EventSource) {
    return;
  }
  const events = new EventSource("/__demo/events");
  events.addEventListener("unread", (event) => {
    const count = Number(event.data);
    document.title = count > 0 ? "(" + count + ") Tandemo" : "Tandemo";
  });
  events.addEventListener("message", (event) => {
    const message = JSON.parse(event.data);
    addBubble(message.text, "theirs");
    notifyMessage(message);
  });
}

async function notifyMessage(message) {
  if (!window.Notification) {
    return;
  }
  const permission = Notification.permission === "default" ? await Notification.requestPermission()
                                                            : Notification.permission;
  if (permission === "granted") {
    new Notification(message.sender, { body: message.text });
  }
}

function wireButtons() {
  const actions = {
    requestNotifications: demoRequestNotifications,
    requestGeolocation: demoRequestGeolocation,
    requestMedia: demoRequestMedia,
    showNotification: demoShowNotification,
    fullscreen: demoEnterFullscreen,
    exitFullscreen: demoExitFullscreen,
    send: sendMessage,
  };
  for (const [id, action] of Object.entries(actions)) {
    document.getElementById(id).addEventListener("click", action);
  }
  document.getElementById("messageInput").addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      sendMessage();
    }
  });
}

window.demoReady = (async () => {
  // What an earlier visit left behind, read before this visit writes its own markers.
  atLoad = await snapshot();
  document.cookie = COOKIE_MARKER + "; path=/";
  writeLocal("demoMarker", LOCAL_MARKER);
  await writeIdb();
})();

window.addEventListener("pagehide", markUnload);
window.addEventListener("beforeunload", markUnload);
wireButtons();
followLiveEvents();
