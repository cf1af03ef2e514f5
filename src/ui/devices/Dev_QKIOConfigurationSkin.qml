import Vellune

ComponentListPage {
    required property ComponentListView view

    listView: view
    editVisible: false
}
